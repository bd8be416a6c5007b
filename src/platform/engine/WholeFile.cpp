// Whole files with POSIX calls. Reads open without blocking and take regular files only, up to
// a limit; writes go to a temporary file that is renamed over the target and, for durable
// writes, fsync the file and its directory.
#include "platform/engine/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

namespace vantrel::engine {
namespace {

namespace fs = std::filesystem;

// Replaces a file by writing the bytes to a temporary file in the same directory and renaming it
// over the target, so a reader sees either the old content or the new. Flush durability adds an
// fsync of the file before the rename and of the directory after it. Failed steps throw a
// filesystem_error built from errno, so nothing may disturb errno before Fail reads it.
[[noreturn]] void Fail(const char* what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

/// @brief Removes the temporary file, then fails with the error of the step that broke.
[[noreturn]] void FailAndRemove(const char* what, const fs::path& temp) {
    // unlink may overwrite errno, which would hide the cause of the failure.
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    Fail(what, temp);
}

/// @brief A closing file descriptor.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

[[noreturn]] void FailTooLarge(const fs::path& path) {
    throw fs::filesystem_error("size", path, std::make_error_code(std::errc::file_too_large));
}

/// @brief The error of a read refused because the path names a directory, a FIFO, a device
/// or a socket.
class NotRegularFile final : public std::error_category {
  public:
    const char* name() const noexcept override { return "whole file"; }
    std::string message(int /*code*/) const override { return "not a regular file"; }
};

const std::error_category& NotRegularFileCategory() {
    static const NotRegularFile category;
    return category;
}

int OpenDirectory(const fs::path& dir) {
    // A bare file name has an empty parent path, which stands for the current directory.
    return ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

DiskSyncCalls& Calls() {
    static DiskSyncCalls calls{::fsync, ::syncfs};
    return calls;
}

}  // namespace

void WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                         Durability durability, FileAccess access, ParentFolders parents) {
    static std::atomic<unsigned> counter{0};
    const fs::path dir = path.parent_path();
    if (!dir.empty() && parents == ParentFolders::Make) {
        fs::create_directories(dir);
    }
    fs::path temp = path;
    temp += ".part" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    {
        const Fd out{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                            access == FileAccess::Private ? 0600 : 0644)};
        if (out.fd < 0) {
            Fail("open", temp);
        }
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(out.fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                FailAndRemove("write", temp);
            }
            done += static_cast<std::size_t>(n);
        }
        if (durability == Durability::Flush && Calls().fsync(out.fd) != 0) {
            FailAndRemove("fsync", temp);
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        FailAndRemove("rename", temp);
    }
    if (durability == Durability::Flush) {
        SyncDirectory(dir);
    }
}

void WriteFileAtomically(const fs::path& path, std::string_view text, Durability durability,
                         FileAccess access) {
    WriteFileAtomically(path,
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                        durability, access);
}

void SyncDirectory(const fs::path& dir) {
    const Fd d{OpenDirectory(dir)};
    if (d.fd < 0) {
        Fail("open", dir);
    }
    if (Calls().fsync(d.fd) != 0 && errno != EINVAL) {
        Fail("fsync", dir);
    }
}

void SyncFileSystem(const fs::path& dir) {
    const Fd d{OpenDirectory(dir)};
    if (d.fd < 0) {
        Fail("open", dir);
    }
    if (Calls().syncfs(d.fd) != 0) {
        Fail("syncfs", dir);
    }
}

DiskSyncCalls ReplaceDiskSyncCalls(DiskSyncCalls calls) {
    return std::exchange(Calls(), calls);
}

std::string ReadWholeFile(const fs::path& path) {
    return ReadWholeFile(path, std::numeric_limits<std::uintmax_t>::max());
}

std::string ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer. The type is checked on the open
    // file itself, so the path cannot be swapped for another kind of file in between.
    const Fd in{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (in.fd < 0) {
        Fail("open", path);
    }
    struct stat info {};
    if (::fstat(in.fd, &info) != 0) {
        Fail("stat", path);
    }
    if (!S_ISREG(info.st_mode)) {
        throw fs::filesystem_error("open", path, std::error_code(1, NotRegularFileCategory()));
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > maxBytes) {
        FailTooLarge(path);
    }
    // Read to the end rather than to the size seen: a file may grow meanwhile, and some report
    // no size at all. One byte more than the limit tells a file that grew too large.
    const std::uintmax_t capacity =
        std::min<std::uintmax_t>(maxBytes, std::numeric_limits<std::size_t>::max() - 1) + 1;
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done >= capacity) {
                FailTooLarge(path);
            }
            constexpr std::size_t kMinGrowth = std::size_t{64} * 1024;
            bytes.resize(static_cast<std::size_t>(
                std::min<std::uintmax_t>(capacity, std::max(2 * done, done + kMinGrowth))));
        }
        const ssize_t n = ::read(in.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            Fail("read", path);
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (done > maxBytes) {
        FailTooLarge(path);
    }
    bytes.resize(done);
    return bytes;
}

std::string DescribeReadFailure(const fs::filesystem_error& error, std::uintmax_t maxBytes) {
    if (error.code() == std::errc::file_too_large) {
        return "larger than " + std::to_string(maxBytes) + " bytes";
    }
    return error.code().message();
}

}  // namespace vantrel::engine
