// The engine's device and application facts for a run of a package.
#pragma once

#include <string>

#include "cli/Package.h"
#include "cli/RunOptions.h"

namespace vantrel::cli {

/// @brief Sets the engine's device and application facts from the options and the package;
/// throws UsageError for an unknown language.
void SetDeviceFacts(const RunOptions& options, const Package& package, const std::string& platform,
                    const std::string& dataDir);

}  // namespace vantrel::cli
