// The data directory as the update flow fills it: resetting it for an extraction, copying
// packaged files in, writing and verifying downloaded ones, and replacing the working manifest
// and version once every file is in place.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/WholeFile.h"
#include "update/ResourceManifest.h"

namespace vantrel {

/// @brief The data directory and the package content directory of one run (both end in "/").
class ResourceStore {
  public:
    ResourceStore() = default;
    ResourceStore(std::string dataPath, std::string resPath)
        : dataPath_(std::move(dataPath)), resPath_(std::move(resPath)) {}

    /// @brief True when the data directory, its "lua/" folder and its files.txt exist.
    bool HasWorkingCopy() const;
    /// @brief Deletes the data directory with everything in it and creates it empty.
    void Reset() const;

    /// @brief The package content directory's file at `path` (a URL on Android).
    std::string PackageFile(const std::string& path) const { return resPath_ + path; }

    /// @brief Copies the packaged file at `path` over its working copy (not on Android, where
    /// the package is read through web requests). Returns why it failed, or "".
    std::string CopyFromPackage(const std::string& path) const;
    /// @brief Replaces the working copy of `path` with `bytes`, creating its directory.
    /// Returns why it failed, or "".
    std::string Write(const std::string& path, std::span<const std::uint8_t> bytes,
                      engine::Durability durability) const;
    /// @brief Why downloaded bytes do not match their manifest line (size, and the MD5 when
    /// the digest is one), or "".
    static std::string Verify(const ManifestEntry& entry, std::span<const std::uint8_t> bytes);

    /// @brief The lines of the working files.txt.
    /// @throws std::filesystem::filesystem_error when it cannot be read.
    std::vector<std::string> ReadManifestLines() const;
    /// @brief Path to digest from the working files.txt.
    /// @throws std::filesystem::filesystem_error or ManifestError.
    std::map<std::string, std::string> ReadLocalManifest() const;

    /// @brief Flushes every copied file to disk (before the extraction is marked done).
    void Sync() const;
    /// @brief Replaces the working files.txt with `manifestLines` (the empty ones left out, one
    /// per line) and version.txt with `version`, after every downloaded file reached the disk.
    /// @throws std::filesystem::filesystem_error when a write fails.
    void Commit(const std::vector<std::string>& manifestLines, const std::string& version) const;

  private:
    std::string dataPath_;
    std::string resPath_;
};

}  // namespace vantrel
