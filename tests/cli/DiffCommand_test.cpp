// `vantrel diff`: the exit status and the report for frames and folders of frames, and the diff
// images it writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "RunnerProcess.h"
#include "cli/FrameCompare.h"
#include "platform/engine/WholeFile.h"
#include "support/TempDir.h"

namespace vantrel::cli::test {
namespace {

namespace fs = std::filesystem;

// Writes small one-colour PNG files, runs the real diff command on them and checks the exit
// status, the report and the diff image. The status is the main result: 0 for equal frames, 1 for
// a difference and 2 for wrong usage or unreadable input. Plain gives all four channels, alpha
// included, the same value, so two such images of equal size differ in every pixel or in none. The
// tests' Diff helper sends the diff images to the folder "out".
engine::RgbaImage Plain(std::uint8_t grey, int width = 2) {
    return {width, 2, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 2 * 4, grey)};
}

class DiffCommandTest : public ::testing::Test {
  protected:
    // Returns the path so that a test can write a file and name it as an argument in one
    // expression.
    std::string Png(const std::string& name, const engine::RgbaImage& image) {
        std::string path = (dir_ / name).string();
        WritePngFile(path, image);
        return path;
    }
    RunnerOutcome Diff(std::vector<std::string> args) {
        // The subcommand has to come first; the output folder is added at the end for every test.
        args.insert(args.begin(), "diff");
        args.insert(args.end(), {"--output", (dir_ / "out").string()});
        return RunVantrel(args, dir_.path().string());
    }
    vantrel::test::TempDir dir_{"diff"};
};

TEST_F(DiffCommandTest, FramesDifferBeyondTheTolerance) {
    const std::string a = Png("a.png", Plain(100));
    const std::string b = Png("b.png", Plain(104));
    // The greys 100 and 104 are 4 apart in all 2×2 pixels, so 4 pixels differ by default. A
    // tolerance of 4 accepts them, since the limit itself still counts as equal. Frames of
    // different widths are reported by size, with no pixel count.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* report;
    } cases[] = {
        {{a, a}, 0, ""},
        {{a, b}, 1, "b.png: 4 pixels differ (diff: "},
        {{a, b, "--tolerance", "4"}, 0, ""},
        {{a, Png("wide.png", Plain(100, 3))}, 1, "wide.png: sizes differ"},
    };
    for (const auto& c : cases) {
        const RunnerOutcome run = Diff(c.args);
        EXPECT_EQ(run.status, c.status) << run.output;
        // An empty report is found in any output, so for equal frames only the status is tested.
        EXPECT_NE(run.output.find(c.report), std::string::npos) << run.output;
    }
    // The diff image is named after the second frame, b.png.
    EXPECT_TRUE(fs::exists(dir_ / "out/b-diff.png"));
}

TEST_F(DiffCommandTest, FoldersNameEachDifferingAndMissingFrame) {
    fs::create_directories(dir_ / "expected");
    fs::create_directories(dir_ / "actual");
    Png("expected/same.png", Plain(10));
    Png("actual/same.png", Plain(10));
    Png("expected/changed.png", Plain(10));
    Png("actual/changed.png", Plain(200));
    // This frame has no partner in "actual". It counts as differing, which makes 2 of 3 together
    // with changed.png.
    Png("expected/gone.png", Plain(10));
    const RunnerOutcome run = Diff({(dir_ / "expected").string(), (dir_ / "actual").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("changed.png: 4 pixels differ"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("gone.png: missing in ACTUAL"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("same.png"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("2 of 3 frames differ"), std::string::npos) << run.output;
}

TEST_F(DiffCommandTest, UsageErrors) {
    const std::string a = Png("a.png", Plain(100));
    fs::create_directories(dir_ / "folder");
    engine::WriteFileAtomically(dir_ / "text.png", "not an image");
    // One frame alone, a tolerance above the largest channel value 255, an unknown option, a file
    // against a folder, a file that is no image and a file that is absent. Each must give 2, so
    // that a script can tell a failed comparison from frames that differ.
    const std::vector<std::vector<std::string>> cases = {
        {a},
        {a, a, "--tolerance", "256"},
        {a, a, "--bogus"},
        {a, (dir_ / "folder").string()},
        {a, (dir_ / "text.png").string()},
        {a, (dir_ / "missing.png").string()},
    };
    for (const auto& args : cases) {
        const RunnerOutcome run = Diff(args);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find("vantrel diff: "), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace vantrel::cli::test
