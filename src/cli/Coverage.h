// Line coverage of the game's scripts over several spec files: the tracefiles that each spec
// file's host wrote (lcov format), merged into one with the counts of every line summed.
#pragma once

#include <string>
#include <vector>

namespace vantrel::cli {

/// @brief The game's scripts below `contentDir/lua` as the coverage script takes them: each as
/// the name the host gives its chunk ("lua/framework/luaMain.lua") and its path, in name order.
std::vector<std::pair<std::string, std::string>> PackageScripts(const std::string& contentDir);

/// @brief Writes to `output` the tracefile of `parts` (missing parts skipped: a spec file whose
/// host crashed wrote none); throws std::runtime_error naming the file when it cannot.
void MergeTracefiles(const std::vector<std::string>& parts, const std::string& output);

}  // namespace vantrel::cli
