// `vantrel manifest DIR`: the publishing helper that writes files.txt and version.txt for a
// resource folder, and optionally an update control file that points at it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vantrel {

/// @brief Runs `vantrel manifest` with the arguments after "manifest"; returns the exit code
/// (0 done, 1 failed, 2 bad command line). Messages go to `out` and `err`.
int RunManifestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// @brief The text of `vantrel manifest --help`.
std::string ManifestHelpText();

}  // namespace vantrel
