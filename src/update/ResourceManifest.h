// The resource manifest files.txt: one "path|digest|size" line per resource file. Readers for
// the package copy (extraction), the local working copy (path to digest) and the server copy
// (lines to compare), and the selection of the files to download.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::update {

/// @brief A manifest the update check cannot use; the message says why.
class ManifestError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// @brief One resource named by a server manifest line.
struct ManifestEntry {
    std::string path;
    std::string digest;
    std::uint64_t size = 0;
};

/// @brief The text before the first '|' of a line (the whole line when there is none), without
/// a trailing '\r'.
std::string_view ManifestLinePath(std::string_view line);

/// @brief The lines of a manifest text split at "\n": a UTF-8 byte order mark at the start is
/// skipped and the empty line after a final line end is dropped ("\r" ends stay in the lines).
std::vector<std::string> ManifestLines(std::string_view text);

/// @brief Path to digest for every line of the local copy that contains '|'.
/// @throws ManifestError when a path appears twice.
std::map<std::string, std::string> ParseLocalManifest(std::string_view text);

/// @brief True for a line "path|digest|size" with a decimal size (a trailing '\r' aside).
bool IsManifestLine(std::string_view line);

/// @brief The entries of the server lines that contain '|'; lines without one are ignored.
/// @throws ManifestError ("server files.txt:LINE: ...") for a line without three fields, with a
/// size that is not a 64-bit decimal number, or with a path that would leave the data directory.
std::vector<ManifestEntry> ParseServerManifest(const std::vector<std::string>& lines);

/// @brief What the update downloads: the entries in server order and their total size; and
/// the local paths that the server no longer lists, which the update removes.
struct DownloadSelection {
    std::vector<ManifestEntry> files;
    std::uint64_t totalSize = 0;
    std::vector<std::string> dropped;
};

/// @brief Takes every server entry whose path is missing locally or whose digest differs, and
/// every local path (that stays inside the data directory) missing on the server.
DownloadSelection SelectDownloads(const std::map<std::string, std::string>& local,
                                  const std::vector<ManifestEntry>& server);

/// @brief True for a digest of 32 hexadecimal digits, which is checked against the MD5 of the
/// downloaded bytes.
bool IsMd5Digest(std::string_view digest);

}  // namespace vantrel::update
