// Progress lines in the log: rate-limited within a phase, never losing a phase's last value,
// and written by a real run while it extracts a package.
#include "cli/ProgressLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/RunCommand.h"
#include "platform/engine/Log.h"
#include "support/TempDir.h"
#include "update/ManifestWriter.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

struct Shown {
    const char* text;
    double time;
};

struct WatchCase {
    const char* name;
    std::vector<Shown> shown;
    std::vector<std::string> logged;
};

TEST(ProgressLogTest, LogsChangesAtMostOncePerIntervalAndEveryPhasesLastValue) {
    const WatchCase cases[] = {
        {"held values within the interval, the last one on finishing",
         {{"Decompression(1/9)", 0.0},
          {"Decompression(2/9)", 0.1},
          {"Decompression(3/9)", 0.5},
          {"Decompression(4/9)", 0.6},
          {"Decompression(5/9)", 0.7}},
         {"Decompression(1/9)", "Decompression(3/9)", "Decompression(5/9)"}},
        {"a new phase writes the held end of the old one first, then its own start",
         {{"Decompression(1/2)", 0.0},
          {"Decompression(2/2)", 0.1},
          {"Checking Version", 0.2},
          {"Update(0.01M/0.02M)", 0.3},
          {"Update(0.02M/0.02M)", 0.4},
          {"Finished Hotupdate", 0.45}},
         {"Decompression(1/2)", "Decompression(2/2)", "Checking Version", "Update(0.01M/0.02M)",
          "Update(0.02M/0.02M)", "Finished Hotupdate"}},
        {"an unchanged or empty text is not written again",
         {{"Checking Version", 0.0},
          {"Checking Version", 1.0},
          {"", 2.0},
          {"Checking Version", 3.0}},
         {"Checking Version"}},
        {"a value written when it came is not repeated on finishing",
         {{"解压中(1/2)", 0.0}, {"解压中(2/2)", 0.5}},
         {"解压中(1/2)", "解压中(2/2)"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> logged;
        ProgressLog log(0.5, [&](std::string_view text) { logged.emplace_back(text); });
        for (const auto& [text, time] : c.shown) {
            log.Observe(text, time);
        }
        log.Finish();
        log.Finish();
        EXPECT_EQ(logged, c.logged) << c.name;
    }
}

TEST(ProgressLogTest, NoteComesAfterTheHeldEndOfThePhase) {
    std::vector<std::string> logged;
    ProgressLog log(0.5, [&](std::string_view text) { logged.emplace_back(text); });
    log.Observe("Decompression(1/2)", 0.0);
    log.Observe("Decompression(2/2)", 0.1);
    log.Note("gave up");
    log.Finish();
    EXPECT_EQ(logged,
              (std::vector<std::string>{"Decompression(1/2)", "Decompression(2/2)", "gave up"}));
}

TEST(ProgressLogTest, RunShowsExtractionProgressWithoutFloodingTheLog) {
    const vantrel::test::TempDir dir("progress");
    const fs::path assets = dir / "pkg" / "StreamingAssets";
    fs::create_directories(assets / "lua" / "framework");
    std::ofstream(assets / "lua" / "framework" / "luaMain.lua")
        << "luaMain = {}\nfunction luaMain:start() Application.Quit() end\n";
    // Enough files for the extraction to take many frames (it copies a batch per frame).
    constexpr int kFiles = 299;
    for (int i = 0; i < kFiles; ++i) {
        // Built piece by piece: `"m" + std::string` trips a false -Wrestrict of GCC 12 at -O3.
        std::string name = "m";
        name += std::to_string(i);
        name += ".lua";
        std::ofstream(assets / "lua" / name) << "return " << i << "\n";
    }
    update::WriteManifest({assets, "1.0.0.0", std::nullopt, "", ""});
    std::ostringstream out;
    std::ostringstream err;

    engine::Log::SetStderr(false);
    engine::LogCapture capture;
    EXPECT_EQ(RunCommand({(dir / "pkg").string(), "--data", (dir / "data").string(), "--no-update",
                          "--fixed-dt", "0.1", "--fps", "0", "--frames", "200"},
                         out, err),
              0)
        << err.str();
    engine::Log::SetStderr(true);

    std::vector<std::string> progress;
    std::size_t copying = 0;
    for (const std::string& line : capture.lines()) {
        if (line.starts_with("[info] progress: ")) {
            progress.push_back(line.substr(17));
            copying += progress.back().starts_with("Decompression(") ? 1 : 0;
        }
    }
    // Twenty frames of copying at 0.1 s each: two seconds, so a line per half second plus the
    // first and the last value.
    EXPECT_GE(copying, 4U) << ::testing::PrintToString(capture.lines());
    EXPECT_LE(copying, 7U) << ::testing::PrintToString(progress);
    // The last value on screen is held back by the interval and written when the phase ends
    // (the last batch's count is replaced by the hand-over's text in the frame that copies it).
    ASSERT_GE(progress.size(), 2U);
    EXPECT_EQ(progress[progress.size() - 2], "Decompression(285/300)");
    EXPECT_EQ(progress.back(), "Finished Hotupdate");
}

}  // namespace
}  // namespace vantrel::cli
