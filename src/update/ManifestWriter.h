// Publishing a resource folder: files.txt and version.txt for it, and optionally an update
// control file that points at it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vantrel::update {

/// @brief What to publish.
struct ManifestRequest {
    std::filesystem::path dir;
    /// @brief The version to write to `dir/version.txt`; without one the existing file is kept.
    std::optional<std::string> version;
    /// @brief Where to write an update control file, if anywhere.
    std::optional<std::filesystem::path> control;
    /// @brief The URL at which `dir` is served (for the control file).
    std::string url;
    /// @brief The page where users get a new app version (for the control file).
    std::string page;
};

/// @brief What was published.
struct ManifestSummary {
    std::size_t files = 0;
    std::string version;
};

/// @brief Writes `dir/files.txt` (every file below `dir` as "path|md5|size" in path order, the
/// update flow's own files left out), the version and the control file; throws
/// std::runtime_error when the folder, its version or a file name cannot be published.
ManifestSummary WriteManifest(const ManifestRequest& request);

}  // namespace vantrel::update
