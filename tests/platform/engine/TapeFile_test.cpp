// The recording's file: what goes in comes out, and a file that is empty, foreign, of another
// version, cut short anywhere or damaged is refused with a reason.
#include "platform/engine/TapeFile.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/TempDir.h"

namespace vantrel::engine {
namespace {

using vantrel::test::TempDir;

// Gives the reason of a refusal as text, or "accepted" if the file was read. Only TapeError is
// caught, so a failure of another type escapes and fails the test.
std::string ErrorOf(const std::filesystem::path& path) {
    try {
        ReadTape(path);
    } catch (const TapeError& e) {
        return e.what();
    }
    return "accepted";
}

TEST(TapeFile, EntriesComeBackInOrderAcrossCompressionBatches) {
    const TempDir dir;
    // Larger than one batch, so the writer compresses more than once; random-looking bytes
    // so it cannot shrink to nothing.
    std::string big(200 * 1024, '\0');
    // A fixed seed gives the same bytes on each run. The unsigned product wraps at 32 bits as
    // intended, and the top byte is taken because the low bits of such a generator repeat after a
    // short period.
    std::uint32_t x = 1;
    for (char& c : big) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    {
        TapeWriter writer(dir / "run.tape");
        writer.Append(1, 0, "start");
        // An entry without bytes must still come back in its place.
        writer.Append(7, 3, "");
        // The frame 2^40 does not fit into 32 bits, so a narrower field would lose it.
        writer.Append(255, 1ULL << 40, big);
        writer.Close();
    }
    const std::vector<TapeEntry> entries = ReadTape(dir / "run.tape");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].channel, 1);
    EXPECT_EQ(entries[0].bytes, "start");
    EXPECT_EQ(entries[1].frame, 3u);
    EXPECT_EQ(entries[1].bytes, "");
    EXPECT_EQ(entries[2].channel, 255);
    EXPECT_EQ(entries[2].frame, 1ULL << 40);
    EXPECT_EQ(entries[2].bytes, big);
}

TEST(TapeFile, RefusesWhatIsNoWholeRecording) {
    const TempDir dir;
    dir.Write("empty.tape", "");
    dir.Write("foreign.tape", "PK\x03\x04 some archive");
    dir.Write("newer.tape", "vantrel-replay 2\nxyz");
    dir.Write("garbage.tape", "vantrel-replay 1\nnot compressed at all");
    // Each reason is only a part of the expected message. For the newer version it shows that the
    // header is judged before the body, or "xyz" would be reported as damage.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty.tape", "empty"},
        {"foreign.tape", "not a vantrel recording"},
        {"newer.tape", "format version 2, this host reads version 1"},
        {"garbage.tape", "damaged"},
        {"missing.tape", "No such file or directory"},
    };
    for (const auto& [file, reason] : cases) {
        EXPECT_NE(ErrorOf(dir / file).find(reason), std::string::npos)
            << file << ": " << ErrorOf(dir / file);
    }
}

// However a recording is cut, the rest is never taken for a whole run.
TEST(TapeFile, EveryCutShortCopyIsRefused) {
    const TempDir dir;
    {
        TapeWriter writer(dir / "whole.tape");
        for (int i = 0; i < 50; ++i) {
            writer.Append(3, static_cast<std::uint64_t>(i), "frame " + std::to_string(i));
        }
        writer.Close();
    }
    const std::string whole = dir.Read("whole.tape");
    // Tries each length from one byte to one short of the whole. Size 0 is the empty file tested
    // above, and the full size would rightly be accepted.
    for (std::size_t size = 1; size < whole.size(); ++size) {
        dir.Write("cut.tape", whole.substr(0, size));
        const std::string error = ErrorOf(dir / "cut.tape");
        EXPECT_NE(error, "accepted") << "cut at " << size;
    }
}

TEST(TapeFile, FieldsRoundTrip) {
    // The values sit at the edges of their types. 0.1 has no exact binary form, so plain equality
    // below shows that no bit was lost, and the zero inside "a\0b" shows that the length is stored
    // rather than found by a terminator.
    const std::string bytes = TapeOut()
                                  .Uint(0)
                                  .Uint(std::numeric_limits<std::uint64_t>::max())
                                  .Int(-1)
                                  .Int(std::numeric_limits<std::int64_t>::min())
                                  .Double(0.1)
                                  .Bytes(std::string("a\0b", 3))
                                  .str();
    // The reads have to follow the order of the writes.
    TapeIn in(bytes);
    EXPECT_EQ(in.Uint(), 0u);
    EXPECT_EQ(in.Uint(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(in.Int(), -1);
    EXPECT_EQ(in.Int(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(in.Double(), 0.1);
    EXPECT_EQ(in.Bytes(), std::string("a\0b", 3));
    EXPECT_TRUE(in.empty());
    // Reading past the end throws; a returned 0 would look like a real value.
    EXPECT_THROW(in.Uint(), TapeError);
    // Two bytes are left of the encoded "abc", fewer than its characters alone need, so the read
    // must fail and not return a shorter string.
    EXPECT_THROW(TapeIn(TapeOut().Bytes("abc").str().substr(0, 2)).Bytes(), TapeError);
}

}  // namespace
}  // namespace vantrel::engine
