// Stand-ins for the calls that wait for the disk, for tests of a disk that fails to flush.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/engine/WholeFile.h"

namespace vantrel::test {

inline bool IsDirectory(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

/// @brief An fsync that fails with `Errno` on directories (`OnDirectories`) or on files, and
/// flushes the others.
template <int Errno, bool OnDirectories>
int FailingFsync(int fd) {
    if (IsDirectory(fd) == OnDirectories) {
        errno = Errno;
        return -1;
    }
    return ::fsync(fd);
}

inline int FailingSyncfs(int /*fd*/) {
    errno = EIO;
    return -1;
}

/// @brief Puts other flush calls in place while it lives.
class DiskSyncStandIn {
  public:
    explicit DiskSyncStandIn(engine::DiskSyncCalls calls)
        : previous_(engine::ReplaceDiskSyncCalls(calls)) {}
    ~DiskSyncStandIn() { engine::ReplaceDiskSyncCalls(previous_); }
    DiskSyncStandIn(const DiskSyncStandIn&) = delete;
    DiskSyncStandIn& operator=(const DiskSyncStandIn&) = delete;

  private:
    engine::DiskSyncCalls previous_;
};

}  // namespace vantrel::test
