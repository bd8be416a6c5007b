// What a recording keeps of a run's start: the options that shaped it, the native side's
// configuration, the input script, the digests of the package's files, and the data folder's
// files (settings included) as they were before the first frame.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/RunOptions.h"
#include "platform/engine/RunTape.h"

namespace vantrel::cli {

/// @brief The set-up of a recorded run.
struct RecordedStart {
    /// @brief The options that shaped the run (device, clock, limits, update flow, input).
    RunOptions options;
    std::string packagePath;
    /// @brief The persistent data path the run used.
    std::string dataDir;
    std::optional<std::string> nativeConfig;
    std::optional<std::string> inputScript;
    /// @brief The package's resource files with their digests.
    std::map<std::string, std::string> packageFiles;
};

/// @brief The start as the recording's first entry holds it.
std::string EncodeStart(const RecordedStart& start);
/// @brief Reads a start entry back; throws engine::TapeError when it is damaged.
RecordedStart DecodeStart(std::string_view bytes);

/// @brief The options a replay runs with: the recorded run's, with the outputs (`--data`,
/// `--log`, `--journal`, `--screenshot`, `--capture`, `--every`) given to the replay. Throws
/// UsageError for an option that the recording decides.
RunOptions ReplayOptions(const RunOptions& recorded, const RunOptions& given);

/// @brief Records every regular file below `dataDir` (its path below it, its bytes).
void RecordDataFolder(engine::RunTape& tape, const std::string& dataDir);
/// @brief Writes the recorded files below `dataDir`, which must be empty or missing; throws
/// UsageError when it is not, or a file cannot be written.
void RestoreDataFolder(const std::vector<engine::TapeEntry>& files, const std::string& dataDir);

}  // namespace vantrel::cli
