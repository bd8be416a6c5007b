// The game package a run starts from: an installed desktop build (a directory with
// StreamingAssets/) or an installed phone package (an .apk/.zip archive with assets/), and its
// metadata file "vantrel-app.json".
#pragma once

#include <stdexcept>
#include <string>

namespace vantrel::cli {

/// @brief A package that cannot be used; the message says why.
class PackageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// @brief What the runner knows of a package.
struct Package {
    /// @brief Absolute path of the directory or archive.
    std::string path;
    /// @brief True for an .apk/.zip archive.
    bool archive = false;
    /// @brief The installed app's version from the metadata file, "1.0.0" without one.
    std::string version = "1.0.0";
};

/// @brief Name of the metadata file at the top of a package.
inline constexpr const char* kPackageMetadataFile = "vantrel-app.json";

/// @brief Opens the package at `path` and reads its metadata; throws PackageError.
Package OpenPackage(const std::string& path);

/// @brief The platform a run of `package` reports: `requested` ("android", "ios", "desktop"),
/// or without one android for an archive and desktop for a directory. Throws PackageError
/// when the package cannot run as that platform: an archive is a phone package read through
/// the engine's web request (android only); a directory is an installed build (ios or
/// desktop) that must hold its resource folder.
std::string PackagePlatform(const Package& package, const std::string& requested);

/// @brief The resource folder of a directory package run as `platform`: PACKAGE/Raw for ios,
/// PACKAGE/StreamingAssets otherwise.
std::string PackageContentDir(const Package& package, const std::string& platform);

}  // namespace vantrel::cli
