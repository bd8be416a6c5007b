// The recorded start: the set-up reads back, a replay takes only outputs from its command line,
// and the data folder is restored only into an empty folder and only below it.
#include "cli/RecordedStart.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace vantrel::cli {
namespace {

using vantrel::test::TempDir;

// Covers three steps of a recorded start: the set-up is encoded and decoded again, a replay's
// options are merged from the recorded and the given ones, and the data folder is written back
// from tape entries. The inputs are built in memory, so no run has to be recorded first.
TEST(RecordedStart, SetUpReadsBack) {
    RecordedStart start;
    start.options.platform = "android";
    start.options.fixedDt = 0.05;
    start.options.frames = 400;
    start.options.screenWidth = 540;
    start.options.inputFile = "tour.txt";
    start.dataDir = "/tmp/d";
    start.nativeConfig = "{}";
    start.packageFiles = {{"lua/a.lua", "0123"}};
    const RecordedStart back = DecodeStart(EncodeStart(start));
    EXPECT_EQ(back.options.platform, "android");
    EXPECT_EQ(back.options.fixedDt, 0.05);
    EXPECT_EQ(back.options.frames, 400u);
    // An option that was not set comes back unset, not as zero; `inputScript` below is held to the
    // same rule.
    EXPECT_FALSE(back.options.seconds.has_value());
    EXPECT_EQ(back.options.screenWidth, 540);
    EXPECT_EQ(back.options.inputFile, "tour.txt");
    EXPECT_EQ(back.dataDir, "/tmp/d");
    EXPECT_EQ(back.nativeConfig, "{}");
    EXPECT_FALSE(back.inputScript.has_value());
    EXPECT_EQ(back.packageFiles, start.packageFiles);
    // Well-formed JSON of the wrong shape, a number where the options belong, is reported as a
    // `TapeError` too.
    EXPECT_THROW(DecodeStart("{\"options\": 1}"), engine::TapeError);
}

TEST(RecordedStart, ReplayKeepsTheRecordedSetUpAndTakesOnlyOutputs) {
    RunOptions recorded;
    recorded.language = "Korean";
    recorded.window = true;
    RunOptions given = ParseRunOptions({"pkg", "--replay", "r.tape", "--log", "l.txt"});
    const RunOptions o = ReplayOptions(recorded, given);
    EXPECT_EQ(o.language, "Korean");
    EXPECT_EQ(o.logFile, "l.txt");
    // The recorded `window = true` does not carry over, as the given command line asks for no
    // window.
    EXPECT_FALSE(o.window);
    given = ParseRunOptions({"pkg", "--replay", "r.tape", "--language", "Japanese"});
    // The language belongs to the recorded set-up, so giving one beside `--replay` is an error and
    // is not silently ignored.
    EXPECT_THROW(ReplayOptions(recorded, given), UsageError);
}

TEST(RecordedStart, DataFolderIsRestoredOnlyIntoAnEmptyFolderAndBelowIt) {
    const TempDir dir;
    auto file = [](const std::string& path, const std::string& bytes) {
        // The payload holds the path first, then the file's bytes.
        return engine::TapeEntry{2, 0, engine::TapeOut().Bytes(path).Bytes(bytes).str()};
    };
    RestoreDataFolder({file("settings.json", "{}"), file("vantrel/lua/a.lua", "x")},
                      (dir / "fresh").string());
    EXPECT_EQ(dir.Read("fresh/vantrel/lua/a.lua"), "x");
    EXPECT_EQ(dir.Read("fresh/settings.json"), "{}");
    // The folder now holds two files, so it is refused even with no entries to restore.
    EXPECT_THROW(RestoreDataFolder({}, (dir / "fresh").string()), UsageError);
    // The second path starts inside the folder and leaves it only when resolved: `a/..` cancels
    // out, and `../outside.txt` remains.
    for (const std::string& bad :
         {std::string("../outside.txt"), std::string("a/../../outside.txt"),
          (dir / "outside.txt").string()}) {
        // The first character of the path gives each case a target of its own (`d.`, `da`, `d/`),
        // so the error cannot come from a folder that an earlier case filled.
        EXPECT_THROW(RestoreDataFolder({file(bad, "x")}, (dir / ("d" + bad.substr(0, 1))).string()),
                     UsageError)
            << bad;
    }
    // All three paths resolve to this one file, so a single check covers them.
    EXPECT_FALSE(std::filesystem::exists(dir / "outside.txt"));
}

}  // namespace
}  // namespace vantrel::cli
