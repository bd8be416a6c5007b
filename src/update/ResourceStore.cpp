// Copies, verified writes and the commit of the working manifest and version.
#include "update/ResourceStore.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "app/Md5Digest.h"

namespace vantrel {

namespace fs = std::filesystem;

// Manages the data directory by joining relative paths onto two base strings, which is why both
// must end in "/". Copies and single writes report failure as text, with "" for success, while the
// manifest readers and Commit let exceptions through. Verify touches no file, so it can judge
// downloaded bytes before Write stores them. Commit comes last, because the manifest it writes
// names files that must already be in place.
bool ResourceStore::HasWorkingCopy() const {
    return fs::exists(dataPath_) && fs::exists(dataPath_ + "lua/") &&
           fs::exists(dataPath_ + "files.txt");
}

void ResourceStore::Reset() const {
    // Errors are dropped here; if the directory could not be made, a later copy into it returns
    // its own error text.
    std::error_code ec;
    fs::remove_all(dataPath_, ec);
    fs::create_directories(dataPath_, ec);
}

std::string ResourceStore::CopyFromPackage(const std::string& path) const {
    const std::string target = dataPath_ + path;
    std::error_code ec;
    fs::create_directories(fs::path(target).parent_path(), ec);
    // A failed create_directories needs no check of its own, since the copy then fails too and
    // sets ec.
    if (!fs::copy_file(resPath_ + path, target, fs::copy_options::overwrite_existing, ec)) {
        return ec.message();
    }
    return {};
}

std::string ResourceStore::Write(const std::string& path, std::span<const std::uint8_t> bytes,
                                 engine::Durability durability) const {
    try {
        engine::WriteFileAtomically(dataPath_ + path, bytes, durability);
    } catch (const fs::filesystem_error& e) {
        return e.what();
    }
    return {};
}

std::string ResourceStore::Verify(const ManifestEntry& entry, std::span<const std::uint8_t> bytes) {
    // The size is compared first, so a truncated download is reported without computing an MD5.
    if (bytes.size() != entry.size) {
        return "Pelko download size mismatch " + entry.path + " : " + std::to_string(bytes.size()) +
               " bytes, expected " + std::to_string(entry.size);
    }
    if (IsMd5Digest(entry.digest)) {
        // The comparison below is exact, so upper-case digits from the manifest are lowered first:
        // "AB" becomes "ab".
        std::string digest = entry.digest;
        std::transform(digest.begin(), digest.end(), digest.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::string actual =
            Md5Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (actual != digest) {
            return "Pelko download md5 mismatch " + entry.path + " : " + actual + ", expected " +
                   digest;
        }
    }
    return {};
}

std::vector<std::string> ResourceStore::ReadManifestLines() const {
    return ManifestLines(engine::ReadWholeFile(dataPath_ + "files.txt"));
}

std::map<std::string, std::string> ResourceStore::ReadLocalManifest() const {
    return ParseLocalManifest(engine::ReadWholeFile(dataPath_ + "files.txt"));
}

void ResourceStore::Sync() const {
    engine::SyncFileSystem(dataPath_);
}

void ResourceStore::Commit(const std::vector<std::string>& manifestLines,
                           const std::string& version) const {
    std::string manifest;
    for (const std::string& line : manifestLines) {
        if (!line.empty()) {
            manifest += line + "\n";
        }
    }
    // Every downloaded file reaches the disk before the manifest that names it.
    Sync();
    engine::WriteFileAtomically(dataPath_ + "files.txt", manifest);
    // Written after files.txt: if this write throws, the old version stays beside the new
    // manifest, never the new version beside the old one.
    engine::WriteFileAtomically(dataPath_ + "version.txt", version);
}

}  // namespace vantrel
