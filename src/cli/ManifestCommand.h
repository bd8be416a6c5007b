// `vantrel manifest DIR [options]`: its command line, its help text and the command itself,
// which publishes a resource folder (update/ManifestWriter.h).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "update/ManifestWriter.h"

namespace vantrel::cli {

/// @brief What `vantrel manifest` was asked to do.
struct ManifestOptions {
    update::ManifestRequest request;
    bool help = false;
};

/// @brief Parses the arguments after "manifest"; throws UsageError with a message.
ManifestOptions ParseManifestOptions(const std::vector<std::string>& args);

/// @brief The text of `vantrel manifest --help`.
std::string ManifestHelpText();

/// @brief Runs `vantrel manifest`; returns the exit status (0 done, 1 failed, 2 bad command
/// line). Messages go to `out` and `err`.
int ManifestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vantrel::cli
