// The resource version rule: release number (major, minor, patch) decides a new app version,
// the build part a hot update of resources.
#pragma once

#include <string_view>

namespace vantrel::update {

/// @brief What the comparison of the local and the server version asks for.
enum class VersionVerdict {
    NoUpdate,   ///< equal texts, or the server is not newer
    NewApp,     ///< a higher release number: the user must install a new app version
    HotUpdate,  ///< same release number, higher build part: download changed resources
    Malformed,  ///< a version without four integer parts
};

/// @brief True when `version` has four '.'-separated 32-bit integer parts (more are ignored).
bool IsWellFormedVersion(std::string_view version);

/// @brief Compares the local version with the server version (both "a.b.c.d").
VersionVerdict CompareVersions(std::string_view local, std::string_view server);

}  // namespace vantrel::update
