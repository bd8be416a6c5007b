// The options of `vantrel test PACKAGE [FILE ...] [options]` and their parsing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/UsageError.h"

namespace vantrel::cli {

/// @brief Everything `vantrel test` was asked to do.
struct TestOptions {
    std::string package;
    /// @brief Test files or folders as given (relative to the current folder); empty: every
    /// `*_spec.lua` below `PACKAGE/spec/`.
    std::vector<std::string> testFiles;
    /// @brief The test framework's output handler (`-o`); empty: its default for the terminal.
    std::string outputHandler;
    std::vector<std::string> filters;
    std::vector<std::string> filtersOut;
    std::string tags;
    std::string excludeTags;
    bool shuffle = false;
    std::optional<std::string> seed;
    bool verbose = false;
    /// @brief Game seconds of every frame; frames are never paced to real time.
    double fixedDt = 1.0 / 30.0;
    /// @brief Where the actual frame and the diff image of a mismatch go; empty:
    /// `PACKAGE/spec/out/`.
    std::string output;
    /// @brief The lcov tracefile of the lines of the game's scripts that ran; empty: none.
    std::string coverage;
    /// @brief Rewrite the reference frames instead of comparing with them.
    bool updateFrames = false;
    bool help = false;
    /// @brief Set in a child process: the file that receives its one test file's events.
    std::string eventsFile;
};

/// @brief Parses the arguments after "test"; throws UsageError with a message.
TestOptions ParseTestOptions(const std::vector<std::string>& args);

/// @brief The text of `vantrel test --help`.
std::string TestHelpText();

/// @brief The arguments a child process gets to run `testFile` alone, writing to `eventsFile`.
std::vector<std::string> ChildArguments(const TestOptions& options, const std::string& testFile,
                                        const std::string& eventsFile);

/// @brief The test framework's command line for a child's one test file.
std::vector<std::string> FrameworkArguments(const TestOptions& options);

}  // namespace vantrel::cli
