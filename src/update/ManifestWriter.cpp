// The manifest of a resource folder: every file as "path|md5|size" in path order.
#include "update/ManifestWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "app/Md5Digest.h"
#include "platform/engine/WholeFile.h"
#include "update/ManifestPath.h"
#include "update/VersionCompare.h"

namespace vantrel::update {
namespace {

namespace fs = std::filesystem;

/// @brief The files the update flow itself reads; they are not resources.
bool IsControlFile(const std::string& path) {
    // Paths arrive here relative to the folder and with '/' separators, so these names match at
    // its top level alone.
    return path == "files.txt" || path == "version.txt" || path == "update_control.txt";
}

std::string ManifestText(const fs::path& dir, const std::optional<fs::path>& skip) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        std::error_code ec;
        if (!entry.is_regular_file() || (skip && fs::equivalent(entry.path(), *skip, ec))) {
            continue;
        }
        std::string path = entry.path().lexically_relative(dir).generic_string();
        if (IsControlFile(path)) {
            continue;
        }
        if (!IsSafeResourcePath(path) || path.find('|') != std::string::npos) {
            throw std::runtime_error("file name not allowed in a manifest: " + path);
        }
        paths.push_back(std::move(path));
    }
    std::sort(paths.begin(), paths.end());
    std::string text;
    for (const std::string& path : paths) {
        std::ifstream in(dir / path, std::ios::binary);
        text +=
            path + "|" + app::Md5Hex(in) + "|" + std::to_string(fs::file_size(dir / path)) + "\n";
    }
    return text;
}

std::string TrimVersion(std::string v) {
    std::erase_if(v, [](char c) { return c == '\n' || c == '\r'; });
    return v;
}

}  // namespace

// The folder, the version and the file names are checked before anything is written. The outputs
// are then written one after another, so a failure at the control file leaves files.txt, and
// version.txt if requested, already replaced.
ManifestSummary WriteManifest(const ManifestRequest& request) {
    if (!fs::is_directory(request.dir)) {
        throw std::runtime_error(request.dir.string() + " is not a directory");
    }
    std::string version;
    if (request.version) {
        version = *request.version;
    } else if (fs::exists(request.dir / "version.txt")) {
        version = TrimVersion(engine::ReadWholeFile(request.dir / "version.txt"));
    } else {
        throw std::runtime_error("no version.txt in " + request.dir.string() + ": give --version");
    }
    if (!IsWellFormedVersion(version)) {
        throw std::runtime_error("version is not four numbers a.b.c.d: " + version);
    }
    const std::string manifest = ManifestText(request.dir, request.control);
    engine::WriteFileAtomically(request.dir / "files.txt", manifest);
    if (request.version) {
        engine::WriteFileAtomically(request.dir / "version.txt", version);
    }
    if (request.control) {
        std::string url = request.url;
        // Removes every trailing slash, so a base ending in "res//" is stored ending in "res".
        while (!url.empty() && url.back() == '/') {
            url.pop_back();
        }
        const std::string control = version + "\n" + version + "\n" + url + "\n" + url + "\n" +
                                    request.page + "\n" + request.page + "\n";
        engine::WriteFileAtomically(*request.control, control);
    }
    // Each file adds exactly one '\n', and names with line breaks were refused, so the line ends
    // count the files.
    const auto count = std::count(manifest.begin(), manifest.end(), '\n');
    return {static_cast<std::size_t>(count), version};
}

}  // namespace vantrel::update
