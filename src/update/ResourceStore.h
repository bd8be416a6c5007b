// The data directory as the update flow fills it: resetting it for an extraction, copying
// packaged files in, staging and verifying downloaded ones, and the commit that moves a whole
// update into place, which a start finishes when it was cut short.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/WholeFile.h"
#include "update/ResourceManifest.h"

namespace vantrel::update {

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

    /// @brief Puts the downloaded `bytes` of `path` into the staging folder, where they wait
    /// for the commit. Returns why it failed, or "".
    std::string Stage(const std::string& path, std::span<const std::uint8_t> bytes) const;
    /// @brief True when the staging folder already holds `entry`'s file with its size and
    /// digest (an earlier attempt fetched it). Only an MD5 digest can prove that.
    bool IsStaged(const ManifestEntry& entry) const;

    /// @brief The lines of the working files.txt.
    /// @throws std::filesystem::filesystem_error when it cannot be read.
    std::vector<std::string> ReadManifestLines() const;
    /// @brief Path to digest from the working files.txt.
    /// @throws std::filesystem::filesystem_error or ManifestError.
    std::map<std::string, std::string> ReadLocalManifest() const;

    /// @brief Flushes every written file to disk.
    /// @throws std::filesystem::filesystem_error when the flush fails.
    void Sync() const;
    /// @brief Makes the update whole in the data directory: the `staged` files, files.txt with
    /// `manifestLines` (the empty ones left out, one per line) and version.txt with `version`
    /// replace the working ones, and the `dropped` files are removed. A journal written before
    /// the first change lets `FinishInterruptedCommit` complete a commit cut short; a commit
    /// that failed before it leaves the data directory as it was, with the staged files kept.
    /// @throws std::filesystem::filesystem_error when a step fails; calling it again resumes.
    void Commit(const std::vector<std::string>& manifestLines, const std::string& version,
                const std::vector<std::string>& staged,
                const std::vector<std::string>& dropped) const;
    /// @brief Completes a commit whose journal is still there; nothing otherwise. Runs before
    /// anything reads the data directory.
    /// @throws std::filesystem::filesystem_error when a step fails.
    void FinishInterruptedCommit() const;

    /// @brief Calls `probe` with the name of each commit step once it is done (none when
    /// empty); tests stop or fail the commit there.
    static void SetCommitProbe(std::function<void(std::string_view step)> probe);

  private:
    std::string StagingPath() const;
    /// @brief The journaled moves and removals, then the journal's removal.
    void RollForward() const;

    std::string dataPath_;
    std::string resPath_;
};

}  // namespace vantrel::update
