// Relative resource paths from manifests: the check that keeps every written file inside the
// data directory and out of the update's staging folder.
#pragma once

#include <string_view>

namespace vantrel::update {

/// @brief The data directory's folder where downloads wait for the update's commit.
inline constexpr std::string_view kStagingFolder = ".staging";

/// @brief True when `path` is a relative path with "/" separators that stays below the
/// directory it is joined to: not empty, not absolute, no ".." component, no backslash, no drive
/// letter or other ':', no NUL and no line break. Its first named folder is not the staging
/// folder either.
bool IsSafeResourcePath(std::string_view path);

}  // namespace vantrel::update
