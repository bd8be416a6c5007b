// Whole-file reads with a size limit: a file up to the limit comes back whole, a larger one
// fails before it is read, a missing one fails as a plain read does, and a path that is not a
// regular file (a FIFO with no writer, a directory, a device) is refused at once. Durable writes
// and flushes report a disk that fails to flush.
#include "platform/engine/WholeFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <limits>
#include <optional>
#include <system_error>

#include "support/FailingDisk.h"
#include "support/TempDir.h"

namespace vantrel::engine {
namespace {

namespace fs = std::filesystem;

/// The error of reading `path` with the limit `maxBytes`; no error when it reads.
std::optional<fs::filesystem_error> ErrorOfRead(const fs::path& path, std::uintmax_t maxBytes) {
    try {
        ReadWholeFile(path, maxBytes);
    } catch (const fs::filesystem_error& e) {
        return e;
    }
    return std::nullopt;
}

TEST(WholeFileTest, ALimitedReadRefusesLargerFilesAndReadsTheRestWhole) {
    const test::TempDir dir("whole-file");
    const std::string bytes("ab\0\r\ncd", 7);
    const fs::path file = dir.Write("f.bin", bytes);
    EXPECT_EQ(ReadWholeFile(file, 7), bytes);
    EXPECT_EQ(ReadWholeFile(file), bytes);
    EXPECT_EQ(ReadWholeFile(dir.Write("empty", ""), 0), "");
    const std::string large(300 * 1024, 'x');  // more than one read's buffer
    EXPECT_EQ(ReadWholeFile(dir.Write("large", large), large.size()), large);

    const auto tooLarge = ErrorOfRead(file, 6);
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->code(), std::errc::file_too_large);
    EXPECT_EQ(DescribeReadFailure(*tooLarge, 6), "larger than 6 bytes");
    const auto missing = ErrorOfRead(dir / "missing", 100);
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->code(), std::errc::file_too_large);
    EXPECT_EQ(DescribeReadFailure(*missing, 100), "No such file or directory");
    EXPECT_THROW(ReadWholeFile(dir / "missing"), fs::filesystem_error);
}

TEST(WholeFileTest, PathsThatAreNotRegularFilesAreRefusedWithoutWaiting) {
    const test::TempDir dir("whole-file");
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& path : {fifo, dir.path(), fs::path("/dev/null")}) {
        for (const std::uintmax_t limit : {std::uintmax_t{1024}, ~std::uintmax_t{0}}) {
            auto read = std::async(std::launch::async, [&] { return ErrorOfRead(path, limit); });
            if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
                // Unblock the open that waits for a writer, then fail.
                ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
                read.wait();
                FAIL() << path << " blocked the read";
            }
            const auto error = read.get();
            ASSERT_TRUE(error) << path;
            EXPECT_EQ(DescribeReadFailure(*error, limit), "not a regular file") << path;
            EXPECT_EQ(error->path1(), path);
        }
    }
}

TEST(WholeFileTest, AFailingFlushIsReported) {
    const test::TempDir dir("whole-file");
    struct Case {
        const char* name;
        DiskSyncCalls calls;
        bool writeFails;
        const char* contentAfter;  // of the target, first "old"
        bool syncFails;
    };
    for (const Case& c : {
             Case{"file fsync", {test::FailingFsync<EIO, false>, ::syncfs}, true, "old", false},
             Case{"directory fsync", {test::FailingFsync<EIO, true>, ::syncfs}, true, "new", false},
             Case{"directory fsync unsupported",
                  {test::FailingFsync<EINVAL, true>, ::syncfs},
                  false,
                  "new",
                  false},
             Case{"syncfs", {::fsync, test::FailingSyncfs}, false, "new", true},
         }) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir.Write("f.txt", "old");
        std::optional<test::DiskSyncStandIn> standIn(c.calls);
        bool writeFailed = false;
        try {
            WriteFileAtomically(file, std::string_view("new"));
        } catch (const fs::filesystem_error& e) {
            writeFailed = true;
            EXPECT_EQ(e.code(), std::errc::io_error);
        }
        bool syncFailed = false;
        try {
            SyncFileSystem(dir.path());
        } catch (const fs::filesystem_error&) {
            syncFailed = true;
        }
        standIn.reset();
        EXPECT_EQ(writeFailed, c.writeFails);
        EXPECT_EQ(ReadWholeFile(file), c.contentAfter);
        EXPECT_EQ(syncFailed, c.syncFails);
        // A failed write leaves no temporary file behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
    EXPECT_THROW(SyncFileSystem(dir / "missing"), fs::filesystem_error);
}

}  // namespace
}  // namespace vantrel::engine
