// Manifest text of an in-memory file set, as the publishing tool writes it, for the tests.
#pragma once

#include <map>
#include <string>

#include "app/Md5Digest.h"

namespace vantrel::update {

/// @brief Files of a resource folder: relative path to content.
using FileSet = std::map<std::string, std::string>;

/// @brief The manifest text of a file set ("path|md5|size" lines in path order).
inline std::string ManifestOf(const FileSet& files) {
    std::string text;
    for (const auto& [path, content] : files) {
        text += path + "|" + app::Md5Hex(content) + "|" + std::to_string(content.size()) + "\n";
    }
    return text;
}

}  // namespace vantrel::update
