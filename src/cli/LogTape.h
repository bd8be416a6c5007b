// The log on a run's tape: a recorded run keeps every line with its frame; a replay compares
// its own lines with those, to say where the two runs part.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/RunTape.h"

namespace vantrel::cli {

/// @brief Puts every log line on `tape` while it lives.
class LogRecorder {
  public:
    explicit LogRecorder(engine::RunTape& tape);
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

  private:
    int sink_;
};

/// @brief Where a replay's log first differs from the recorded one.
struct LogParting {
    std::uint64_t frame = 0;
    /// @brief The recorded line, or empty when the recorded log had ended.
    std::string recorded;
    /// @brief The replay's line, or empty when the replay's log ended first.
    std::string replayed;
};

/// @brief Compares the log lines written while it lives with the recorded ones.
class LogComparison {
  public:
    /// @brief `renames` maps paths of the replay (data folder, package) to the recorded
    /// run's, so that a replay elsewhere still compares equal.
    LogComparison(std::vector<engine::TapeEntry> recorded,
                  std::vector<std::pair<std::string, std::string>> renames);
    ~LogComparison();
    LogComparison(const LogComparison&) = delete;
    LogComparison& operator=(const LogComparison&) = delete;

    /// @brief After the run: the first difference, counting recorded lines the replay never
    /// wrote; nothing when the logs are the same.
    std::optional<LogParting> Finish();

  private:
    void Compare(std::string line);

    std::vector<engine::TapeEntry> recorded_;
    std::vector<std::pair<std::string, std::string>> renames_;
    std::size_t next_ = 0;
    std::optional<LogParting> parting_;
    int sink_;
};

}  // namespace vantrel::cli
