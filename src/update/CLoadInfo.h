// The record of one image load: what the scripts ask to load and what the host filled in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::update {

/// @brief A file load record the scripts create and pass to `CResourceManager.LoadLocalImage`.
struct CLoadInfo {
    /// @brief Free for the scripts; the host does not read it.
    std::string fileName;
    /// @brief What to load: a URL the web request accepts (a file URL for a file on the device).
    std::string filePath;
    /// @brief Free for the scripts; the host does not read it.
    std::string otherInfo;
    /// @brief The loaded file's content, set by the host.
    std::vector<std::uint8_t> bytes;
    /// @brief Set by the host: true when the load failed.
    bool isError = false;
};

}  // namespace vantrel::update
