// Crash safety: the `vantrel` process is killed (SIGKILL) at random moments of the extraction
// and of the download, then started again; a start without the content server after a killed
// download must find one version's whole set, and the last start must always end with a
// complete, current data directory and a started game.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <random>
#include <thread>

#include "RunnerFixture.h"

namespace vantrel::update {
namespace {

/// @brief Number of files and directories below `dir` (0 while it is missing).
int EntriesIn(const fs::path& dir) {
    std::error_code ec;
    int count = 0;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        ++count;
    }
    return count;
}

class CrashTest : public RunnerTest {
  protected:
    /// @brief Download paths the running process has logged so far.
    int DownloadsLogged() const {
        std::error_code ec;
        if (!fs::exists(root_ / "run.log", ec)) {
            return 0;
        }
        const std::string log = LogText();
        int count = 0;
        for (std::size_t at = log.find("[info] lua/data/"); at != std::string::npos;
             at = log.find("[info] lua/data/", at + 1)) {
            ++count;
        }
        // The selection logs each path once before the downloads log it again.
        return count > 60 ? count - 60 : 0;
    }
};

TEST_F(CrashTest, KilledDuringExtractionOrDownloadAlwaysRecovers) {
    const FileSet old = GameFiles(90, "v1", 2048);
    WritePackage(old, "1.0.0.1");
    // The new version changes 60 files; the other 30 must come from the extraction.
    FileSet fresh = GameFiles(90, "v1", 2048);
    for (auto& [path, content] : GameFiles(60, "v2", 4096)) {
        fresh[path] = content;
    }
    Publish(fresh, "1.0.0.2");
    const auto args = RunArgs("8", "240");

    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> copied(1, 80);
    std::uniform_int_distribution<int> downloaded(1, 55);
    for (int round = 0; round < 8; ++round) {
        // Four kills in the middle of an extraction (after some files were copied), then four
        // in the middle of the download (after some files arrived).
        const bool extraction = round < 4;
        const int target = extraction ? copied(random) : downloaded(random);
        if (extraction) {
            // Count only what this run copies; the marker in the settings stays.
            fs::remove_all(dataDir());
        }
        fs::remove(root_ / "run.log");
        const pid_t pid = Spawn(args);
        ASSERT_GT(pid, 0);
        for (int waited = 0; waited < 5000; ++waited) {
            if ((extraction ? EntriesIn(dataDir()) : DownloadsLogged()) >= target) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::kill(pid, SIGKILL);
        WaitFor(pid);
        if (!extraction) {
            server_.Route("/update_control.txt", {404, "offline"});
            EXPECT_TRUE(RunToEnd(RunArgs("1", "240")));
            EXPECT_TRUE(LogHas("[info] GAME STARTED base"));
            EXPECT_TRUE(DataMatches(old, "1.0.0.1") || DataMatches(fresh, "1.0.0.2"))
                << "round " << round;
            Publish(fresh, "1.0.0.2");
        }
    }
    fs::remove(root_ / "run.log");
    const int status = WaitFor(Spawn(RunArgs("4", "240")));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(DataMatches(fresh, "1.0.0.2"));
    EXPECT_TRUE(LogHas("[info] GAME STARTED base"));
}

}  // namespace
}  // namespace vantrel::update
