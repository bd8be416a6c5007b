// Whole files: reading one at once, and writes that a crash cannot leave half done (the bytes
// go to a temporary file beside the target, which is renamed over the target once complete).
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace vantrel::engine {

/// @brief Whether a write also waits for the disk.
enum class Durability {
    Rename,  ///< survives a killed process (the page cache keeps the data)
    Flush,   ///< also survives a power cut: the file and the rename are flushed to disk
};

/// @brief Permission bits of a file written anew: readable by everyone, or by its owner only.
enum class FileAccess { Shared, Private };

/// @brief Whether a write makes the folders above the file that are missing.
enum class ParentFolders {
    Make,
    Existing,  ///< a folder that has gone (a capture folder removed mid-run) fails the write
};

/// @brief Replaces `path` with `bytes` atomically, creating missing parent directories unless
/// `parents` is `Existing`.
/// @throws std::filesystem::filesystem_error when a step fails: the target is then unchanged,
/// except when only the final directory flush of a `Flush` write fails, which leaves the new
/// content in place without the promise that it survives a power cut.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         Durability durability = Durability::Flush,
                         FileAccess access = FileAccess::Shared,
                         ParentFolders parents = ParentFolders::Make);

/// @brief The same for a text.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         Durability durability = Durability::Flush,
                         FileAccess access = FileAccess::Shared);

/// @brief Flushes every pending write of the file system that holds `dir` to disk.
/// @throws std::filesystem::filesystem_error when `dir` cannot be opened or the flush fails.
void SyncFileSystem(const std::filesystem::path& dir);

/// @brief Flushes the entries of the directory `dir` (a rename or a removal in it) to disk. A file
/// system that cannot flush a directory on its own (EINVAL) has nothing to wait for.
/// @throws std::filesystem::filesystem_error when `dir` cannot be opened or the flush fails.
void SyncDirectory(const std::filesystem::path& dir);

/// @brief The calls that wait for the disk. Tests replace them to see a disk that fails.
struct DiskSyncCalls {
    int (*fsync)(int fd);
    int (*syncfs)(int fd);
};

/// @brief Makes `calls` the ones in use (the system's at start) and returns the previous ones.
DiskSyncCalls ReplaceDiskSyncCalls(DiskSyncCalls calls);

/// @brief The whole content of a regular file. Opening never waits: a directory, FIFO, device
/// or socket is refused at once.
/// @throws std::filesystem::filesystem_error when it cannot be read (see DescribeReadFailure).
std::string ReadWholeFile(const std::filesystem::path& path);

/// @brief The same for a file of at most `maxBytes` bytes: a larger one is refused from its
/// size before anything is read, and a file that grows past the limit while it is read too.
/// @throws std::filesystem::filesystem_error with `std::errc::file_too_large` when the file is
/// larger, and as above when it cannot be read in full.
std::string ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

/// @brief What went wrong with a read, for a message: "larger than N bytes" (N = `maxBytes`),
/// "not a regular file", or the system's text ("No such file or directory").
std::string DescribeReadFailure(const std::filesystem::filesystem_error& error,
                                std::uintmax_t maxBytes);

}  // namespace vantrel::engine
