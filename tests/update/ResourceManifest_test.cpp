// files.txt in its three roles: paths to extract, the local digest map, the server lines, and
// the choice of files to download; and the path check that keeps writes in the data directory.
#include "update/ResourceManifest.h"

#include <gtest/gtest.h>

#include "platform/engine/TextSplit.h"
#include "update/ManifestPath.h"

namespace vantrel::update {
namespace {

// The tests follow manifest text from single lines to the decision what to download. Lines are
// split and parsed into a local digest map or a list of server entries, and SelectDownloads
// compares the two. The local parser skips lines without a bar, while the server parser refuses
// any broken line, because its entries decide what is written to disk.
TEST(ManifestLinePath, IsTheTextBeforeTheFirstBar) {
    EXPECT_EQ(ManifestLinePath("lua/main.lua|abc|12"), "lua/main.lua");
    EXPECT_EQ(ManifestLinePath("lua/main.lua"), "lua/main.lua");
    EXPECT_EQ(ManifestLinePath("lua/main.lua\r"), "lua/main.lua");
    EXPECT_EQ(ManifestLinePath(""), "");
}

TEST(ManifestLines, SkipAByteOrderMarkAndTheEmptyLineAfterTheLastEnd) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // The marked literal is split in two because a hex escape takes in every hex digit after it,
    // and the "a" would become part of "\xBF". Only the empty piece after the last line end is
    // dropped, so "a\n\n" still yields one empty line.
    const Case cases[] = {
        {"a|d|1\nb|d|2\n", {"a|d|1", "b|d|2"}},
        {"\xEF\xBB\xBF"
         "a|d|1\r\nb|d|2",
         {"a|d|1\r", "b|d|2"}},
        {"a\n\n", {"a", ""}},
        {"\xEF\xBB\xBF", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ManifestLines(c.text), c.lines) << c.text;
    }
}

TEST(LocalManifest, ByteOrderMarkIsNotPartOfTheFirstPath) {
    EXPECT_EQ(ParseLocalManifest("\xEF\xBB\xBFlua/a.lua|d1|3\n"),
              (std::map<std::string, std::string>{{"lua/a.lua", "d1"}}));
}

TEST(LocalManifest, MapsPathToDigestAndIgnoresLinesWithoutBar) {
    const auto map = ParseLocalManifest("a.txt|d1|3\r\nnote\nb/c.txt|d2|4\n");
    EXPECT_EQ(map, (std::map<std::string, std::string>{{"a.txt", "d1"}, {"b/c.txt", "d2"}}));
}

TEST(LocalManifest, RefusesTheSamePathTwice) {
    EXPECT_THROW(ParseLocalManifest("a.txt|d1|3\na.txt|d2|3\n"), ManifestError);
}

TEST(ServerManifest, EmptyLastLineAddsNothing) {
    const auto entries =
        ParseServerManifest(engine::SplitLines("a.txt|d1|3\nb.txt|d2|18446744073709551615\n"));
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[1].path, "b.txt");
    EXPECT_EQ(entries[1].size, 18446744073709551615ULL);
}

TEST(ServerManifest, RefusesBrokenLinesAndEscapingPaths) {
    // The first three have a missing, non-numeric or empty size; the others are well formed but
    // have a path that could leave the directory.
    for (const char* line : {"a.txt|d1", "a.txt|d1|x", "a.txt|d1|", "../a.txt|d|1",
                             "/etc/passwd|d|1", "a\\b|d|1", "C:/x|d|1", "a/../../b|d|1"}) {
        EXPECT_THROW(ParseServerManifest({line}), ManifestError) << line;
    }
}

TEST(SelectDownloads, TakesNewAndChangedFilesInServerOrder) {
    const std::map<std::string, std::string> local{
        {"same", "d"}, {"changed", "old"}, {"gone", "g"}};
    const auto selection =
        SelectDownloads(local, {{"new", "n", 10}, {"same", "d", 20}, {"changed", "new", 30}});
    ASSERT_EQ(selection.files.size(), 2U);
    EXPECT_EQ(selection.files[0].path, "new");
    EXPECT_EQ(selection.files[1].path, "changed");
    // 10 for the new file and 30 for the changed one; the 20 of the unchanged file is not counted.
    EXPECT_EQ(selection.totalSize, 40U);
    // A local path the server dropped is removed at the commit, unless it leaves the directory.
    const auto dropping =
        SelectDownloads({{"gone", "g"}, {"../x", "x"}, {"same", "d"}}, {{"same", "d", 20}});
    // "../x" is also missing on the server but is not listed, so the commit cannot delete anything
    // outside the directory.
    EXPECT_EQ(dropping.dropped, (std::vector<std::string>{"gone"}));
}

TEST(SafeResourcePath, AcceptsOnlyPathsBelowTheDirectory) {
    // Two dots inside a name are harmless, and .staging is reserved only at the top level.
    for (const char* ok : {"a", "lua/main.lua", "a..b/c", "./a", "a//b", "lua/.staging/a"}) {
        EXPECT_TRUE(IsSafeResourcePath(ok)) << ok;
    }
    // The update's staging folder is no resource's place either.
    for (const char* bad : {"", "/a", "..", "../a", "a/..", "a/../b", "a\\b", "c:x", "a\nb",
                            ".staging/a", "./.staging/a", ".staging"}) {
        EXPECT_FALSE(IsSafeResourcePath(bad)) << bad;
    }
    // The length is given explicitly, because a plain literal would end at the zero byte and be
    // checked as the valid path "a".
    EXPECT_FALSE(IsSafeResourcePath(std::string_view("a\0b", 3)));
}

TEST(Md5Digest, IsThirtyTwoHexDigits) {
    // The capital E at the end is deliberate: both letter cases count as hex digits. The next
    // value is one digit short.
    EXPECT_TRUE(IsMd5Digest("d41d8cd98f00b204e9800998ecf8427E"));
    EXPECT_FALSE(IsMd5Digest("d41d8cd98f00b204e9800998ecf8427"));
    EXPECT_FALSE(IsMd5Digest("v1"));
}

}  // namespace
}  // namespace vantrel::update
