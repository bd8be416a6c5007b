// `vantrel test PACKAGE [FILE ...] [options]`: runs a game's test files with the test
// framework inside the host, each test file in a fresh host of its own (a child process of the
// same executable), and reports them as one suite.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vantrel::cli {

/// @brief Runs the command; returns the exit status (0 all passed, 1 a test failed or a script
/// error happened, 2 a usage error).
int TestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vantrel::cli
