// Digests of a package's resource files, from a directory or an archive's assets/ entries.
#include "cli/PackageDigest.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/Md5Digest.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

// Maps each resource file of a package to an MD5 and compares two such maps. PackageFileDigests
// picks the directory walk or the archive scan, and both key their results by the path below the
// resource folder, so "assets/lua/a.lua" in an archive and "lua/a.lua" below a directory's folder
// share one key. DifferingFiles needs only the maps, so it can compare a recorded one with a
// current one.
constexpr std::string_view kArchiveAssets = "assets/";

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

std::map<std::string, std::string> DirectoryDigests(const fs::path& root) {
    std::map<std::string, std::string> digests;
    std::error_code ec;
    // The error code overloads keep a missing folder from throwing: it gives an empty map, and an
    // error while walking ends the loop with the digests gathered so far.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) {
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        digests[fs::relative(it->path(), root).generic_string()] = app::Md5Hex(in);
    }
    return digests;
}

std::map<std::string, std::string> ArchiveDigests(const std::string& path) {
    std::map<std::string, std::string> digests;
    int error = 0;
    const std::unique_ptr<zip_t, ZipCloser> archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        return digests;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive.get(), index, 0);
        zip_stat_t st;
        // Entries outside assets/, such as the metadata file, are no resources, and a name ending
        // in "/" is a folder. The null test must come first, as a string_view cannot be built from
        // null.
        if (name == nullptr || !std::string_view(name).starts_with(kArchiveAssets) ||
            std::string_view(name).ends_with("/") ||
            zip_stat_index(archive.get(), index, 0, &st) != 0) {
            continue;
        }
        std::string bytes(static_cast<std::size_t>(st.size), '\0');
        zip_file_t* file = zip_fopen_index(archive.get(), index, 0);
        if (file == nullptr) {
            continue;
        }
        const zip_int64_t n = zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
        // An entry that was not read in full is left out, so no digest of partial bytes is
        // recorded.
        if (n == static_cast<zip_int64_t>(bytes.size())) {
            digests[std::string(name).substr(kArchiveAssets.size())] = app::Md5Hex(bytes);
        }
    }
    return digests;
}

}  // namespace

std::map<std::string, std::string> PackageFileDigests(const Package& package,
                                                      const std::string& platform) {
    return package.archive ? ArchiveDigests(package.path)
                           : DirectoryDigests(PackageContentDir(package, platform));
}

std::vector<std::string> DifferingFiles(const std::map<std::string, std::string>& recorded,
                                        const std::map<std::string, std::string>& now) {
    std::vector<std::string> differing;
    for (const auto& [path, digest] : recorded) {
        const auto it = now.find(path);
        // Covers both a file that is gone and one whose bytes changed.
        if (it == now.end() || it->second != digest) {
            differing.push_back(path);
        }
    }
    for (const auto& [path, digest] : now) {
        if (!recorded.contains(path)) {
            differing.push_back(path);
        }
    }
    // The passes are each in order but their results are not: recorded a, c and now b, c with a
    // changed c give a, c and then b, sorted to a, b, c.
    std::sort(differing.begin(), differing.end());
    return differing;
}

}  // namespace vantrel::cli
