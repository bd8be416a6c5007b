// Reading files.txt in its three roles and choosing what to download.
#include "update/ResourceManifest.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "platform/engine/TextSplit.h"
#include "update/ManifestPath.h"

namespace vantrel::update {
namespace {

// Reads files.txt text into lines, a path-to-digest map or checked entries, and compares the last
// two to choose the downloads. Local and server text are treated differently: the local reader
// refuses duplicate paths, while the server reader checks the path and size of each entry. Lines
// without '|' are passed over by both. The text is split at '\n' alone, so a '\r' stays until the
// fields are taken.
std::string_view StripCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

std::string_view Trim(std::string_view s) {
    // The cast is needed because std::isspace is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && isSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

/// @brief The '|'-separated fields of a line, '\r' at the end removed.
std::vector<std::string_view> Fields(std::string_view line) {
    return engine::SplitFields(StripCarriageReturn(line), '|');
}

}  // namespace

std::string_view ManifestLinePath(std::string_view line) {
    return StripCarriageReturn(line.substr(0, line.find('|')));
}

std::vector<std::string> ManifestLines(std::string_view text) {
    std::vector<std::string> lines = engine::SplitLines(engine::SkipUtf8Bom(text));
    // Drops one empty line at most: "a|b|1\n" gives one line, while a second final '\n' leaves an
    // empty line that the parsers ignore.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::map<std::string, std::string> ParseLocalManifest(std::string_view text) {
    std::map<std::string, std::string> digests;
    for (const std::string& line : ManifestLines(text)) {
        // Must stay ahead of the field access below: a '|' in the line is what gives it a second
        // field.
        if (line.find('|') == std::string::npos) {
            continue;
        }
        const auto fields = Fields(line);
        // emplace does not overwrite, so a repeated path is noticed here instead of replacing the
        // first digest.
        if (!digests.emplace(std::string(fields[0]), std::string(fields[1])).second) {
            throw ManifestError("files.txt lists " + std::string(fields[0]) + " twice");
        }
    }
    return digests;
}

bool IsManifestLine(std::string_view line) {
    const auto fields = Fields(line);
    if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || fields[2].empty()) {
        return false;
    }
    return std::all_of(fields[2].begin(), fields[2].end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<ManifestEntry> ParseServerManifest(const std::vector<std::string>& lines) {
    std::vector<ManifestEntry> entries;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.find('|') == std::string::npos) {
            continue;
        }
        // "server files.txt:LINE: what: detail"
        const auto refuse = [&](std::string_view what, std::string_view detail) {
            std::string text = "server files.txt:" + std::to_string(i + 1);
            text.append(": ").append(what).append(": ").append(detail);
            return ManifestError(text);
        };
        const auto fields = Fields(line);
        if (fields.size() < 3) {
            throw refuse("line without three fields", line);
        }
        if (!IsSafeResourcePath(fields[0])) {
            throw refuse("path outside the data directory", fields[0]);
        }
        const std::string_view sizeText = Trim(fields[2]);
        ManifestEntry entry{std::string(fields[0]), std::string(fields[1]), 0};
        const auto [end, ec] =
            std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), entry.size);
        if (sizeText.empty() || ec != std::errc() || end != sizeText.data() + sizeText.size()) {
            throw refuse("size is not a number", line);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

DownloadSelection SelectDownloads(const std::map<std::string, std::string>& local,
                                  const std::vector<ManifestEntry>& server) {
    DownloadSelection selection;
    for (const ManifestEntry& entry : server) {
        const auto it = local.find(entry.path);
        if (it == local.end() || it->second != entry.digest) {
            selection.files.push_back(entry);
            selection.totalSize += entry.size;
        }
    }
    std::set<std::string_view> listed;
    for (const ManifestEntry& entry : server) {
        listed.insert(entry.path);
    }
    for (const auto& [path, digest] : local) {
        if (!listed.contains(path) && IsSafeResourcePath(path)) {
            selection.dropped.push_back(path);
        }
    }
    return selection;
}

bool IsMd5Digest(std::string_view digest) {
    return digest.size() == 32 && std::all_of(digest.begin(), digest.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

}  // namespace vantrel::update
