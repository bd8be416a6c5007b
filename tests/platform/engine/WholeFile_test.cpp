// Whole-file reads with a size limit: a file up to the limit comes back whole, a larger one
// fails before it is read, a missing one fails as a plain read does. Durable writes and flushes
// report a disk that fails to flush.
#include "platform/engine/WholeFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <system_error>

#include "support/FailingDisk.h"
#include "support/TempDir.h"

namespace vantrel::engine {
namespace {

namespace fs = std::filesystem;

/// The error code of reading `path` with the limit `maxBytes`; no error when it reads.
std::error_code ErrorOfRead(const fs::path& path, std::uintmax_t maxBytes) {
    try {
        ReadWholeFile(path, maxBytes);
    } catch (const fs::filesystem_error& e) {
        return e.code();
    }
    return {};
}

TEST(WholeFileTest, ALimitedReadRefusesLargerFilesAndReadsTheRestWhole) {
    const test::TempDir dir("whole-file");
    const std::string bytes("ab\0\r\ncd", 7);
    const fs::path file = dir.Write("f.bin", bytes);
    EXPECT_EQ(ReadWholeFile(file, 7), bytes);
    EXPECT_EQ(ReadWholeFile(dir.Write("empty", ""), 0), "");
    EXPECT_EQ(ErrorOfRead(file, 6), std::errc::file_too_large);
    const std::error_code missing = ErrorOfRead(dir / "missing", 100);
    EXPECT_TRUE(missing);
    EXPECT_NE(missing, std::errc::file_too_large);
    EXPECT_THROW(ReadWholeFile(dir / "missing"), fs::filesystem_error);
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
