// A replay from the command line to its report: the recording read and checked before the
// game starts, the run's options and data folder from it, and afterwards what differed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/LogTape.h"
#include "cli/RecordedStart.h"
#include "platform/engine/RunTape.h"

namespace vantrel::cli {

/// @brief A recording about to be played again.
class Replay {
  public:
    /// @brief Reads and checks the recording `file`; throws UsageError when it is empty,
    /// truncated, damaged or not a recording.
    explicit Replay(const std::string& file);

    const RecordedStart& start() const { return start_; }
    /// @brief The number of frames the recorded run ran.
    std::uint64_t frames() const { return frames_; }
    /// @brief The tape to play; the replay keeps it.
    engine::RunTape& tape() { return *tape_; }

    /// @brief Writes the recorded data folder below `dataDir` (see RestoreDataFolder).
    void RestoreData(const std::string& dataDir);
    /// @brief Starts comparing the log; `dataDir` and `packagePath` are the replay's.
    void CompareLog(const std::string& dataDir, const std::string& packagePath);
    /// @brief After the run: writes to `err` which package files differ and where the logs
    /// part; true when the replay matched the recording.
    bool Report(const std::map<std::string, std::string>& packageFiles, std::ostream& err);

  private:
    std::string file_;
    RecordedStart start_;
    std::uint64_t frames_ = 0;
    std::unique_ptr<engine::RunTape> tape_;
    std::optional<LogComparison> log_;
};

}  // namespace vantrel::cli
