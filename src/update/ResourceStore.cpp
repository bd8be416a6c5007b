// Copies, verified and staged writes, and the journaled commit of a whole update.
#include "update/ResourceStore.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "app/Md5Digest.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextSplit.h"
#include "update/ManifestPath.h"

namespace vantrel::update {

namespace fs = std::filesystem;

namespace {

// Inside the staging folder: the downloads below "res/", the new working copies, and the
// journal, whose presence means that the commit has begun and must be finished.
constexpr const char* kStagedResources = "res/";
constexpr const char* kJournal = "commit";
constexpr std::string_view kMoveLine = "move ";
constexpr std::string_view kDropLine = "drop ";

std::function<void(std::string_view)>& Probe() {
    static std::function<void(std::string_view)> probe;
    return probe;
}

void Reached(std::string_view step) {
    if (Probe()) {
        Probe()(step);
    }
}

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// @brief Renames `from` over `to` when it is still there (a resumed commit already moved it).
void MoveIfStaged(const fs::path& from, const fs::path& to) {
    if (fs::exists(from)) {
        fs::create_directories(to.parent_path());
        fs::rename(from, to);
    }
}

}  // namespace

void ResourceStore::SetCommitProbe(std::function<void(std::string_view step)> probe) {
    Probe() = std::move(probe);
}

std::string ResourceStore::StagingPath() const {
    return dataPath_ + std::string(kStagingFolder) + "/";
}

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
    if (bytes.size() != entry.size) {
        return "Pelko download size mismatch " + entry.path + " : " + std::to_string(bytes.size()) +
               " bytes, expected " + std::to_string(entry.size);
    }
    if (IsMd5Digest(entry.digest)) {
        std::string digest = entry.digest;
        std::transform(digest.begin(), digest.end(), digest.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::string actual = app::Md5Hex(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (actual != digest) {
            return "Pelko download md5 mismatch " + entry.path + " : " + actual + ", expected " +
                   digest;
        }
    }
    return {};
}

std::string ResourceStore::Stage(const std::string& path,
                                 std::span<const std::uint8_t> bytes) const {
    try {
        engine::WriteFileAtomically(StagingPath() + kStagedResources + path, bytes,
                                    engine::Durability::Rename);
    } catch (const fs::filesystem_error& e) {
        return e.what();
    }
    return {};
}

bool ResourceStore::IsStaged(const ManifestEntry& entry) const {
    if (!IsMd5Digest(entry.digest)) {
        return false;
    }
    try {
        const std::string bytes =
            engine::ReadWholeFile(StagingPath() + kStagedResources + entry.path, entry.size);
        return Verify(entry, Bytes(bytes)).empty();
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

std::vector<std::string> ResourceStore::ReadManifestLines() const {
    return ManifestLines(engine::ReadWholeFile(dataPath_ + "files.txt"));
}

std::map<std::string, std::string> ResourceStore::ReadLocalManifest() const {
    const std::string file = dataPath_ + "files.txt";
    const std::string text = engine::ReadWholeFile(file);
    // Such lines are left out of the comparison; saying where they are lets the game team
    // find the broken manifest.
    const std::vector<std::string> lines = ManifestLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!IsManifestLine(lines[i])) {
            engine::Log::Error("Pelko " + file + ":" + std::to_string(i + 1) +
                               ": not a line path|md5|size, left out: '" + lines[i] + "'");
        }
    }
    return ParseLocalManifest(text);
}

void ResourceStore::Sync() const {
    engine::SyncFileSystem(dataPath_);
}

void ResourceStore::Commit(const std::vector<std::string>& manifestLines,
                           const std::string& version, const std::vector<std::string>& staged,
                           const std::vector<std::string>& dropped) const {
    const std::string staging = StagingPath();
    // A journal already there is this commit's own, written by an attempt that failed later.
    if (!fs::exists(staging + kJournal)) {
        std::string manifest;
        for (const std::string& line : manifestLines) {
            if (!line.empty()) {
                manifest += line + "\n";
            }
        }
        std::string journal;
        for (const std::string& path : dropped) {
            journal += std::string(kDropLine) + path + "\n";
        }
        for (const std::string& path : staged) {
            journal += std::string(kMoveLine) + path + "\n";
        }
        // Every staged file reaches the disk before the journal that names it.
        Sync();
        Reached("staged files synced");
        engine::WriteFileAtomically(staging + "files.txt", manifest);
        Reached("files.txt staged");
        engine::WriteFileAtomically(staging + "version.txt", version);
        Reached("version.txt staged");
        engine::WriteFileAtomically(staging + kJournal, journal);
        Reached("journal written");
    }
    RollForward();
}

void ResourceStore::FinishInterruptedCommit() const {
    if (fs::exists(StagingPath() + kJournal)) {
        RollForward();
    }
}

void ResourceStore::RollForward() const {
    const std::string staging = StagingPath();
    std::vector<std::string_view> moves;
    std::vector<std::string_view> drops;
    const std::string journal = engine::ReadWholeFile(staging + kJournal);
    for (const std::string_view line : engine::SplitFields(journal, '\n')) {
        for (const auto& [prefix, paths] :
             {std::pair{kMoveLine, &moves}, std::pair{kDropLine, &drops}}) {
            if (line.starts_with(prefix) && IsSafeResourcePath(line.substr(prefix.size()))) {
                paths->push_back(line.substr(prefix.size()));
            }
        }
    }
    // Removals first: a new file may sit in a folder named like a dropped file. A dropped file that
    // cannot be removed is only left over: the new set is whole without it.
    for (const std::string_view path : drops) {
        std::error_code ec;
        fs::remove(dataPath_ + std::string(path), ec);
        Reached("drop " + std::string(path));
    }
    for (const std::string_view path : moves) {
        MoveIfStaged(staging + kStagedResources + std::string(path), dataPath_ + std::string(path));
        Reached("move " + std::string(path));
    }
    for (const char* name : {"version.txt", "files.txt"}) {
        MoveIfStaged(staging + name, dataPath_ + name);
        Reached(std::string("move ") + name);
    }
    Sync();
    Reached("moves synced");
    // The journal's removal is made durable, so that it never comes back to replay this commit
    // over a later update's staged files.
    fs::remove(staging + kJournal);
    engine::SyncDirectory(staging);
    Reached("journal removed");
    std::error_code left;
    fs::remove_all(staging, left);
}

}  // namespace vantrel::update
