// `vantrel run PACKAGE [options]`: runs a game package in the engine stand-in.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vantrel::cli {

/// @brief Runs `vantrel run` with the arguments after "run"; returns the exit status (0 after a
/// normal quit or a reached limit, 1 when the run failed, 2 for a bad command line or package).
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vantrel::cli
