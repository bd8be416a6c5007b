// The digest of every resource file a package holds, so a replay can tell which of them differ
// from the run it plays again.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "cli/Package.h"

namespace vantrel::cli {

/// @brief Each resource file of `package` run as `platform`, by its path below the resource
/// folder ("lua/framework/luaMain.lua"), with the MD5 of its bytes.
std::map<std::string, std::string> PackageFileDigests(const Package& package,
                                                      const std::string& platform);

/// @brief The paths whose digests differ between `recorded` and `now`, or that only one of
/// them has, in order.
std::vector<std::string> DifferingFiles(const std::map<std::string, std::string>& recorded,
                                        const std::map<std::string, std::string>& now);

}  // namespace vantrel::cli
