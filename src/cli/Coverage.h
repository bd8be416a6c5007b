// Line coverage of the game's scripts over several test files: the tracefiles that each test
// file's host wrote (lcov format), merged into one with the counts of every line summed.
#pragma once

#include <string>
#include <vector>

namespace vantrel::cli {

/// @brief The game's scripts below `contentDir/lua` as the coverage script takes them: each as
/// the name the host gives its chunk ("lua/framework/luaMain.lua") and its path, in name order.
std::vector<std::pair<std::string, std::string>> PackageScripts(const std::string& contentDir);

/// @brief Writes to `output` the tracefile of `tracefiles` (missing ones skipped: a test file whose
/// host crashed wrote none); throws std::runtime_error naming the file when it cannot.
void MergeTracefiles(const std::vector<std::string>& tracefiles, const std::string& output);

}  // namespace vantrel::cli
