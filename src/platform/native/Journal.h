// The native-call journal: one JSON object per line, written by the Java side stand-in and by
// the vendor SDK stand-ins, so a run can be checked call by call. Safe from any thread.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::native {

/// @brief An append-only journal of JSON lines.
class Journal {
  public:
    /// @brief The journal shared by every stand-in of this process.
    static Journal& Shared();

    /// @brief Also writes lines to `path`, which starts empty (empty: stop writing to a file);
    /// false when the file cannot be created.
    bool Open(const std::string& path);
    /// @brief Appends one line: `jsonObject` must be one JSON object without a line break.
    void WriteLine(std::string_view jsonObject);
    /// @brief {"type":"java-call","class":C,"method":M,"arg":A}, A null when absent.
    void JavaCall(std::string_view className, std::string_view method,
                  const std::optional<std::string>& arg);
    /// @brief {"type":"java-message","object":O,"method":M,"arg":A}.
    void JavaMessage(std::string_view object, std::string_view method, std::string_view arg);

    /// @brief Every line written since the last Clear (kept in memory for tests).
    std::vector<std::string> lines() const;
    /// @brief Forgets the kept lines and closes the file.
    void Clear();

    /// @brief A JSON string literal for `text`, quotes included (for building lines).
    static std::string Quote(std::string_view text);

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::string path_;
};

}  // namespace vantrel::native
