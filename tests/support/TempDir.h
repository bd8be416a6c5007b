// A temporary directory for one test: a fresh folder below the system's temporary directory,
// named for the process and the running test, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel::test {

/// @brief A fresh, empty directory that lives as long as the object.
class TempDir {
  public:
    /// @brief Creates "vantrel-TAG-PID-SUITE.TEST" (the running test's names, when one runs).
    explicit TempDir(std::string_view tag = "test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// @brief The directory.
    const std::filesystem::path& path() const { return path_; }
    /// @brief A path below the directory.
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return path_ / relative;
    }
    /// @brief Writes `content` to `relative` (creating its folders) and returns the full path.
    std::filesystem::path Write(const std::filesystem::path& relative,
                                std::string_view content) const;
    /// @brief The content of `relative`, or "" when it cannot be read.
    std::string Read(const std::filesystem::path& relative) const;

  private:
    std::filesystem::path path_;
};

}  // namespace vantrel::test
