// The options of `vantrel run PACKAGE [options]`, their parsing and their help text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/UsageError.h"

namespace vantrel::cli {

/// @brief Everything `vantrel run` was asked to do.
struct RunOptions {
    std::string package;
    /// @brief The persistent data path (the data directory is `dataDir + "/vantrel/"`); empty:
    /// a folder of its own for the package below `${XDG_DATA_HOME:-$HOME/.local/share}/Vantrel`.
    std::string dataDir;
    /// @brief "android", "ios" or "desktop"; empty: android for an archive, desktop otherwise.
    std::string platform;
    /// @brief The installed app's version; empty: from the package's metadata file.
    std::string appVersion;
    std::string language = "English";
    std::string deviceModel = "Desktop";
    std::string reachability = "lan";
    std::string updateUrl;
    bool noUpdate = false;
    bool testModel = false;
    /// @brief End the run with status 1 at the first script error or a missing main table.
    bool strict = false;
    /// @brief Run the scripts and resources straight from a package directory.
    bool dev = false;
    /// @brief With `dev`: reload changed scripts and UI templates while the game runs.
    bool watch = false;
    std::optional<std::uint64_t> frames;
    std::optional<double> seconds;
    std::optional<double> fixedDt;
    std::optional<int> fps;
    std::string logFile;
    std::string journalFile;
    std::string nativeFile;
    /// @brief Where the scene goes as text at quit (before the quit path); empty: nowhere.
    std::string dumpSceneFile;
    std::string inputFile;
    std::string nativeActivity;
    /// @brief The screen in pixels (phone portrait by default).
    int screenWidth = 720;
    int screenHeight = 1280;
    /// @brief Where the last frame goes as PNG; empty: no screenshot.
    std::string screenshotFile;
    /// @brief Folder for a PNG of every `captureEvery`-th frame; empty: no capture.
    std::string captureDir;
    std::optional<std::uint64_t> captureEvery;
    /// @brief Shows the frames in a desktop window that takes mouse and keyboard input.
    bool window = false;
    /// @brief Prints the median and 99th percentile of each phase of a frame at the end.
    bool stats = false;
    /// @brief Where the run is recorded for a replay; empty: not recorded.
    std::string recordFile;
    /// @brief The recording to play again; empty: a live run.
    std::string replayFile;
    /// @brief Where the window's mouse and keys go as an input script; empty: nowhere.
    std::string recordInputFile;
    bool help = false;
    /// @brief The names of the options given, in order.
    std::vector<std::string> given;
};

/// @brief Parses the arguments after "run"; throws UsageError with a message.
RunOptions ParseRunOptions(const std::vector<std::string>& args);

/// @brief The text of `vantrel run --help`, written from the table of options.
std::string RunHelpText();

/// @brief The names of every option of the table ("--data", ...), in the help's order.
std::vector<std::string> RunOptionNames();

}  // namespace vantrel::cli
