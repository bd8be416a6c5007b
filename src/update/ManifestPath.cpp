// Checks relative resource paths before anything is written under the data directory.
#include "update/ManifestPath.h"

#include <algorithm>

#include "platform/engine/TextSplit.h"

namespace vantrel::update {

bool IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    for (const char c : path) {
        // ':' covers drive letters and URL schemes; line breaks would split a manifest line.
        if (c == '\\' || c == ':' || c == '\0' || c == '\n' || c == '\r') {
            return false;
        }
    }
    const auto parts = engine::SplitFields(path, '/');
    const auto first = std::find_if(parts.begin(), parts.end(),
                                    [](std::string_view p) { return !p.empty() && p != "."; });
    return (first == parts.end() || *first != kStagingFolder) &&
           std::find(parts.begin(), parts.end(), "..") == parts.end();
}

}  // namespace vantrel::update
