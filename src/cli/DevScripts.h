// What a development run (--dev) reports about the scripts it reads straight from a package
// directory: script files that the package's files.txt does not list, which a normal run
// would never extract.
#pragma once

#include <string>
#include <vector>

namespace vantrel::cli {

/// @brief One warning per script file below `contentDir/lua` that `contentDir/files.txt`
/// does not list (in path order), or one warning that files.txt is missing or unreadable.
std::vector<std::string> UnlistedScriptWarnings(const std::string& contentDir);

}  // namespace vantrel::cli
