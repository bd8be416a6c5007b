// The runner's strict mode: watches a run for the first script error (a missing main script
// is one), for a framework that started without the main table `luaMain`, and for the
// error-level log lines that report a failure (kStrictFailures); the many error-level lines
// that report normal events (an extraction that finished, a server that cannot be reached)
// leave a strict run alone.
#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::cli {

/// @brief An error-level log line that fails a strict run: the line's start, and what it means.
struct StrictFailure {
    std::string_view start;
    std::string_view meaning;
};

/// @brief The error-level lines that fail a strict run (docs/runner.md lists them).
inline constexpr std::array<StrictFailure, 15> kStrictFailures{{
    {"Pelko copy fail ", "a packaged file could not be extracted"},
    {"Pelko copy refused", "the package manifest names a path outside the data directory"},
    {"Pelko package files.txt ", "the package manifest is unreadable or empty"},
    {"Pelko local files.txt unusable", "the data directory's manifest is unreadable"},
    {"Pelko local version.txt unreadable", "the data directory's version is unreadable"},
    {"Pelko write working copies fail", "the update's manifest and version could not be written"},
    {"Pelko finish interrupted update fail", "an interrupted update could not be completed"},
    {"Pelko copy sync fail", "the extracted files could not be flushed to disk"},
    {"Lua function not found: ",
     "a script function that the host calls is missing "
     "(ProtocolManager.recieve for a received message)"},
    {"input ", "an input-script action could not be carried out"},
    {"native message ", "a native message reached no scene object or component"},
    {"routine failed", "a frame-spanning routine ended with an exception"},
    {"unknown exception in a component step", "a component step threw"},
    {"Text: unknown font", "a text names a font that is not installed"},
    {"frame capture stops", "a captured frame could not be written"},
}};

/// @brief While it lives, records why a strict run fails; the runner checks it after each
/// frame and ends the run through the quit path.
class StrictWatch {
  public:
    StrictWatch();
    ~StrictWatch();
    StrictWatch(const StrictWatch&) = delete;
    StrictWatch& operator=(const StrictWatch&) = delete;

    /// @brief Looks at the application host once the framework is up (after each frame).
    void CheckFramework();
    /// @brief Why the run fails ("script error: ...", "error: LINE"), nothing while it does
    /// not.
    std::optional<std::string> failure() const;

  private:
    void Fail(std::string why);

    mutable std::mutex mutex_;  // log lines may come from the network threads
    std::optional<std::string> failure_;
    int sink_;
};

}  // namespace vantrel::cli
