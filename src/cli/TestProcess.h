// One child process of the test runner: the same executable with other arguments, its output
// kept in a file, waited for.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantrel::cli {

/// @brief Runs this executable with `args`, its standard output and error going to `logFile`,
/// and waits for it. Returns nothing when it exited with status 0, else why it did not ("exit
/// status 3", "killed by signal 11 (Segmentation fault)").
std::optional<std::string> RunSelf(const std::vector<std::string>& args,
                                   const std::string& logFile);

}  // namespace vantrel::cli
