// Edge cases of the update flow through `vantrel run` on the fixed-step clock: extraction
// batches, the new-version panel under the watchdog, control files and manifests in unusual
// shapes, a manifest that points outside the data directory and a corrupt download.
#include <gtest/gtest.h>

#include <sstream>

#include "RunnerFixture.h"

namespace vantrel::update {
namespace {

/// @brief Script files whose main script ends the run once the game has started.
FileSet QuittingGame(int count, const std::string& tag) {
    return GameFiles(count, tag, 64, kQuitAtStart);
}

class UpdateEdgeTest : public RunnerTest {
  protected:
    /// @brief The update screen's texts as the runner logged them, in order.
    std::vector<std::string> ProgressLines() const {
        std::vector<std::string> lines;
        std::istringstream log(LogText());
        const std::string prefix = "[info] progress: ";
        for (std::string line; std::getline(log, line);) {
            if (line.rfind(prefix, 0) == 0) {
                lines.push_back(line.substr(prefix.size()));
            }
        }
        return lines;
    }

    /// @brief Runs to the end with an input script of `lines` added to `args`.
    bool RunWithInput(std::vector<std::string> args, const std::string& lines) {
        engine::WriteFileAtomically(root_ / "input.txt", lines);
        args.insert(args.end(), {"--input", (root_ / "input.txt").string()});
        return RunToEnd(args);
    }

    /// @brief `args` without the content server check.
    static std::vector<std::string> ExtractionOnly(std::vector<std::string> args) {
        args.emplace_back("--no-update");
        return args;
    }

    std::string Journal() const { return engine::ReadWholeFile(root_ / "journal.jsonl"); }

    /// @brief Requests of the server below `prefix`.
    int RequestsUnder(const std::string& prefix) const {
        int count = 0;
        for (const std::string& path : server_.paths()) {
            count += path.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }
};

// Copies wait for the end of a frame, so the count that the screen shows at the end of each
// frame (frames of 0.5 s, so that the runner logs every value) tells where each batch of 15
// parallel copies ends; the frame that counts the last file also hands over.
TEST_F(UpdateEdgeTest, ExtractionCopiesInBatchesOfFifteen) {
    struct Case {
        int files;
        std::vector<int> counted;  // at the end of each frame before the hand-over
    };
    for (const Case& c :
         {Case{1, {}}, Case{15, {}}, Case{16, {15}}, Case{30, {15}}, Case{31, {15, 30}}}) {
        SCOPED_TRACE(std::to_string(c.files) + " files");
        fs::remove_all(root_.path());
        const FileSet files = GameFiles(c.files - 1, "v1");  // plus the main script
        WritePackage(files, "1.0.0.1");
        ASSERT_TRUE(RunToEnd(ExtractionOnly(FixedStepArgs("3", "0.5"))));
        std::vector<std::string> expected;
        for (const int n : c.counted) {
            expected.push_back("Decompression(" + std::to_string(n) + "/" +
                               std::to_string(c.files) + ")");
        }
        expected.emplace_back("Finished Hotupdate");
        EXPECT_EQ(ProgressLines(), expected);
        EXPECT_TRUE(LogHas("[error] Pelko copy Finish"));
        EXPECT_TRUE(LogHas("[info] GAME STARTED base"));
        for (const auto& [path, content] : files) {
            EXPECT_EQ(engine::ReadWholeFile(dataDir() / path), content) << path;
        }
    }
}

// Simplified (and Traditional) Chinese get the English texts; only Chinese gets the Chinese ones.
TEST_F(UpdateEdgeTest, ScreenTextsFollowTheSystemLanguage) {
    struct Case {
        const char* language;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{"ChineseSimplified",
                               {"Decompression(2/2)", "Checking Version", "Finished Hotupdate"}},
                          Case{"ChineseTraditional",
                               {"Decompression(2/2)", "Checking Version", "Finished Hotupdate"}},
                          Case{"Chinese", {"解压中(2/2)", "正在检查版本", "热更新完成"}}}) {
        SCOPED_TRACE(c.language);
        fs::remove_all(root_.path());
        WritePackage(QuittingGame(1, "v1"), "1.0.0.1");
        Publish(QuittingGame(1, "v1"), "1.0.0.1");
        auto args = FixedStepArgs("30");
        args.insert(args.end(), {"--language", c.language});
        ASSERT_TRUE(RunToEnd(args));
        EXPECT_EQ(ProgressLines(), c.shown);
        EXPECT_TRUE(LogHas("[info] GAME STARTED base"));
    }
}

TEST_F(UpdateEdgeTest, HigherReleaseShowsTheNewVersionPanelAndTheWatchdogStartsTheGame) {
    const FileSet files = QuittingGame(2, "v1");
    WritePackage(files, "1.0.0.1");
    Publish(QuittingGame(2, "v2"), "1.1.0.0");
    // Extract first, so that the check under test begins on the first frame (game time 0).
    ASSERT_TRUE(RunToEnd(ExtractionOnly(FixedStepArgs("0.1"))));
    fs::remove(root_ / "run.log");

    // The click succeeds only while the panel is shown.
    ASSERT_TRUE(RunWithInput(FixedStepArgs("30"),
                             "time 10 click UpdateScreen/popPanel_root/popPanel_btn1\n"));
    EXPECT_TRUE(LogHas("[info] Pelko 服务器版本: 1.1.0.0"));
    EXPECT_TRUE(LogHas("[info] open URL: http://store/new"));
    EXPECT_EQ(LogText().find("no active scene object"), std::string::npos);
    EXPECT_TRUE(LogHas("[info] GAME STARTED base"));
    EXPECT_NEAR(std::stod(LogValue("[info] GAME TIME ")), 20.0, 0.1);
    EXPECT_EQ(RequestsUnder("/res/"), 0);
    EXPECT_TRUE(DataMatches(files, "1.0.0.1"));
}

// Line ends and blank lines that the publishing side may leave: the update goes through, the
// working manifest holds no blank line, and the next start finds nothing left to download.
TEST_F(UpdateEdgeTest, UnusualControlAndManifestLinesStillUpdateOnce) {
    struct Case {
        const char* name;
        const char* controlLineEnd;
        const char* manifestTail;
        const char* versionText;  // version.txt keeps the server's version text
    };
    for (const Case c : {Case{"control with CRLF line ends", "\r\n", "", "1.0.0.2\r"},
                         Case{"manifest with an empty last line", "\n", "\n", "1.0.0.2"}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root_.path());
        WritePackage(QuittingGame(3, "v1"), "1.0.0.1");
        FileSet fresh = QuittingGame(3, "v1");
        fresh["lua/data/f101.lua"] = "-- changed";
        fresh["lua/hello_update.lua"] = "print('hello from the update')";
        Publish(fresh, "1.0.0.2", c.controlLineEnd);
        server_.Route("/res/files.txt", {200, ManifestOf(fresh) + c.manifestTail});
        const int before = RequestsUnder("/res/lua/");

        ASSERT_TRUE(RunToEnd(FixedStepArgs("30")));
        EXPECT_TRUE(LogHas("[info] GAME STARTED updated"));
        EXPECT_TRUE(DataMatches(fresh, c.versionText));
        EXPECT_EQ(RequestsUnder("/res/lua/") - before, 2);

        fs::remove(root_ / "run.log");
        ASSERT_TRUE(RunToEnd(FixedStepArgs("30")));
        EXPECT_TRUE(LogHas("[info] GAME STARTED updated"));
        EXPECT_EQ(RequestsUnder("/res/lua/") - before, 2);
    }
}

TEST_F(UpdateEdgeTest, ManifestPathOutsideTheDataDirectoryRefusesTheWholeUpdate) {
    const FileSet files = QuittingGame(2, "v1");
    WritePackage(files, "1.0.0.1");
    FileSet fresh = QuittingGame(2, "v2");
    Publish(fresh, "1.0.0.2");
    const std::string evil = "../../evil.txt";
    server_.Route("/res/files.txt",
                  {200, ManifestOf(fresh) + evil + "|" + app::Md5Hex("evil") + "|4\n"});
    server_.Route("/res/" + evil, {200, "evil"});

    ASSERT_TRUE(RunToEnd(FixedStepArgs("30")));
    EXPECT_NE(LogText().find("[error] Pelko server files.txt refused : "), std::string::npos);
    EXPECT_NE(LogText().find("path outside the data directory: " + evil), std::string::npos);
    EXPECT_TRUE(LogHas("[info] GAME STARTED base"));
    EXPECT_EQ(RequestsUnder("/res/lua/"), 0);
    EXPECT_EQ(server_.CountRequests("/res/" + evil), 0U);
    EXPECT_TRUE(DataMatches(files, "1.0.0.1"));
    // Nothing lands anywhere between the data directory and the test's root.
    for (const fs::path& outside : {root_ / "evil.txt", data() / "evil.txt"}) {
        EXPECT_FALSE(fs::exists(outside)) << outside;
    }
}

// Bytes that do not match the manifest's digest are never written: the download error panel
// opens (and stays: no watchdog while downloading), and its button fetches the file again.
TEST_F(UpdateEdgeTest, CorruptDownloadOpensTheErrorPanelAndKeepsTheOldFiles) {
    const FileSet files = QuittingGame(2, "v1");
    WritePackage(files, "1.0.0.1");
    FileSet fresh = files;
    std::string changed = files.at("lua/data/f101.lua");
    changed[0] = '#';
    fresh["lua/data/f101.lua"] = changed;
    Publish(fresh, "1.0.0.2");
    std::string corrupt = changed;
    corrupt[1] = '#';  // same size, other digest
    server_.Route("/res/lua/data/f101.lua", {200, corrupt});

    ASSERT_TRUE(RunWithInput(FixedStepArgs("15"),
                             "time 10 click UpdateScreen/popPanel_root/popPanel_btn1\n"));
    EXPECT_NE(LogText().find("[error] Pelko download md5 mismatch lua/data/f101.lua"),
              std::string::npos);
    EXPECT_EQ(LogText().find("no active scene object"), std::string::npos);
    EXPECT_EQ(server_.CountRequests("/res/lua/data/f101.lua"), 2U);
    EXPECT_NE(Journal().find("\"dot_17\""), std::string::npos);
    EXPECT_EQ(Journal().find("\"dot_16\""), std::string::npos);
    EXPECT_EQ(LogText().find("GAME STARTED"), std::string::npos);
    EXPECT_TRUE(DataMatches(files, "1.0.0.1"));
    // No partly written file is left behind.
    for (const auto& entry : fs::recursive_directory_iterator(dataDir())) {
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos)
            << entry.path();
    }
}

}  // namespace
}  // namespace vantrel::update
