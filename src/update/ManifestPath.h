// Relative resource paths from manifests: the check that keeps every written file inside the
// data directory.
#pragma once

#include <string_view>

namespace vantrel {

/// @brief True when `path` is a relative path with "/" separators that stays below the
/// directory it is joined to: not empty, not absolute, no ".." component, no backslash, no drive
/// letter or other ':', no NUL and no line break.
bool IsSafeResourcePath(std::string_view path);

}  // namespace vantrel
