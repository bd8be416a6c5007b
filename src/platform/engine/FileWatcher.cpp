// File watching over inotify: one watch per folder, events read without blocking.
#include "platform/engine/FileWatcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vantrel::engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kFolderEvents = IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                        IN_MOVED_TO | IN_DELETE_SELF | IN_ONLYDIR;

/// Records `kind` for `path`, merged with what was seen of it before.
void Note(std::map<std::string, FileChange::Kind>& changes, const std::string& path,
          FileChange::Kind kind) {
    const auto it = changes.find(path);
    if (it == changes.end()) {
        changes.emplace(path, kind);
        return;
    }
    if (const auto merged = MergeChanges(it->second, kind)) {
        it->second = *merged;
    } else {
        changes.erase(it);
    }
}

}  // namespace

std::optional<FileChange::Kind> MergeChanges(FileChange::Kind earlier, FileChange::Kind later) {
    using Kind = FileChange::Kind;
    const bool existedBefore = earlier != Kind::Added;
    const bool existsNow = later != Kind::Removed;
    if (existedBefore && existsNow) {
        return Kind::Changed;
    }
    if (existsNow) {
        return Kind::Added;
    }
    if (existedBefore) {
        return Kind::Removed;
    }
    return std::nullopt;
}

FileWatcher::FileWatcher() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0) {
        throw std::system_error(errno, std::generic_category(), "inotify_init1");
    }
}

FileWatcher::~FileWatcher() {
    ::close(fd_);
}

bool FileWatcher::Watch(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        return false;
    }
    const std::size_t before = dirs_.size();
    AddTree(dir, nullptr);
    return dirs_.size() > before;
}

void FileWatcher::AddTree(const std::string& dir, std::map<std::string, FileChange::Kind>* found) {
    const int wd = inotify_add_watch(fd_, dir.c_str(), kFolderEvents);
    // A folder watched already: reached again through a link, which may lead round in a loop.
    if (wd < 0 || dirs_.contains(wd)) {
        return;
    }
    dirs_[wd] = dir;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string path = dir + "/" + it->path().filename().string();
        if (it->is_directory(ec)) {
            AddTree(path, found);
        } else if (found != nullptr) {
            // Written before its folder was watched: no event of its own will come.
            Note(*found, path, FileChange::Kind::Added);
        }
    }
}

std::vector<FileChange> FileWatcher::Poll() {
    std::map<std::string, FileChange::Kind> changes;
    alignas(inotify_event) std::array<char, 16384> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
        if (n <= 0) {
            break;  // EAGAIN: nothing more now
        }
        for (ssize_t at = 0; at < n;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            at += static_cast<ssize_t>(sizeof event + event.len);
            const auto dir = dirs_.find(event.wd);
            if (dir == dirs_.end()) {
                continue;
            }
            if ((event.mask & (IN_DELETE_SELF | IN_IGNORED)) != 0) {
                if ((event.mask & IN_IGNORED) != 0) {
                    dirs_.erase(dir);
                }
                continue;
            }
            const std::string path = dir->second + "/" + name;
            if ((event.mask & IN_ISDIR) != 0) {
                if ((event.mask & (IN_CREATE | IN_MOVED_TO)) != 0) {
                    AddTree(path, &changes);
                }
                continue;
            }
            if ((event.mask & (IN_DELETE | IN_MOVED_FROM)) != 0) {
                Note(changes, path, FileChange::Kind::Removed);
            } else if ((event.mask & IN_CREATE) != 0) {
                Note(changes, path, FileChange::Kind::Added);
            } else if ((event.mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) != 0) {
                Note(changes, path, FileChange::Kind::Changed);
            }
        }
    }
    std::vector<FileChange> list;
    list.reserve(changes.size());
    for (const auto& [path, kind] : changes) {
        list.push_back({path, kind});
    }
    return list;
}

}  // namespace vantrel::engine
