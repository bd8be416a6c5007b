// Checks relative resource paths before anything is written under the data directory.
#include "update/ManifestPath.h"

namespace vantrel {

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
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace vantrel
