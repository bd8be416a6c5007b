// Whole-file reads with a size limit: a file up to the limit comes back whole, a larger one
// fails before it is read, a missing one fails as a plain read does.
#include "platform/engine/WholeFile.h"

#include <gtest/gtest.h>

#include <system_error>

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

}  // namespace
}  // namespace vantrel::engine
