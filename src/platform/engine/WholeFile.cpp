// Atomic file replacement with POSIX calls: write a temporary file, rename it over the target
// and, for durable writes, fsync the file and its directory.
#include "platform/engine/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace vantrel::engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

/// @brief Removes the temporary file, then fails with the error of the step that broke.
[[noreturn]] void FailAndRemove(const char* what, const fs::path& temp) {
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

int OpenDirectory(const fs::path& dir) {
    return ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

DiskSyncCalls& Calls() {
    static DiskSyncCalls calls{::fsync, ::syncfs};
    return calls;
}

}  // namespace

void WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                         Durability durability, FileAccess access) {
    static std::atomic<unsigned> counter{0};
    const fs::path dir = path.parent_path();
    if (!dir.empty()) {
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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail("open", path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Fail("read", path);
    }
    return text.str();
}

std::string ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        Fail("open", path);
    }
    const auto size = static_cast<std::uintmax_t>(static_cast<std::streamoff>(in.tellg()));
    if (size > maxBytes) {
        throw fs::filesystem_error("size", path, std::make_error_code(std::errc::file_too_large));
    }
    in.seekg(0);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (!in) {
        Fail("read", path);
    }
    return bytes;
}

}  // namespace vantrel::engine
