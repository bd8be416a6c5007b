// Notices files that change, appear or disappear below folders (Linux inotify) without ever
// blocking: the main thread reads what happened once per frame. Folders made below a watched
// folder later are watched too.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::engine {

/// @brief What happened to one file.
struct FileChange {
    enum class Kind { Changed, Added, Removed };
    std::string path;  ///< the watched folder as given, then the path below it
    Kind kind = Kind::Changed;
};

/// @brief The one change that `earlier` followed by `later` make on the same file, or nothing
/// when the file neither existed before nor exists now (made and removed again).
std::optional<FileChange::Kind> MergeChanges(FileChange::Kind earlier, FileChange::Kind later);

/// @brief Watches folders for written, added and removed files. Main thread only.
class FileWatcher {
  public:
    /// @throws std::system_error when the system gives no watcher (limits reached).
    FileWatcher();
    ~FileWatcher();
    FileWatcher(const FileWatcher&) = delete;
    FileWatcher& operator=(const FileWatcher&) = delete;

    /// @brief Watches `dir` and every folder below it; false when it is no folder or cannot be
    /// watched.
    bool Watch(const std::string& dir);
    /// @brief The files written (when closed after writing), added or removed since the last
    /// call, one change per file in path order (a file moved in counts as changed: it may
    /// replace one); returns at once when there are none.
    std::vector<FileChange> Poll();

  private:
    void AddTree(const std::string& dir, std::map<std::string, FileChange::Kind>* found);

    int fd_ = -1;
    std::map<int, std::string> dirs_;  // watch descriptor -> folder
};

}  // namespace vantrel::engine
