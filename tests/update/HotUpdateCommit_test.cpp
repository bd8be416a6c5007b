// The commit of a hot update: downloads wait in the staging folder, so every start sees one
// version's whole set, whether the update failed, was stopped at any step of its commit, or
// met a disk that is full or fails to flush; a failed commit waits for the retry button.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>

#include "HotUpdateFixture.h"
#include "support/FailingDisk.h"

namespace vantrel::update {
namespace {

/// @brief Thrown at a commit step to end the commit there.
struct Killed {};

class HotUpdateCommitTest : public HotUpdateTest {
  protected:
    const FileSet oldSet_{{"lua/a.lua", "a1"}, {"lua/b.lua", "b1"}, {"lua/gone.lua", "g1"}};
    // Changes two files, adds one in a new folder and drops one.
    const FileSet newSet_{{"lua/a.lua", "a2"}, {"lua/b.lua", "b2"}, {"lua/new/c.lua", "c2"}};
    const std::string oldVersion_ = "1.0.0.1\r\n";  // as the package writes it
    const std::string newVersion_ = "1.0.0.2";

    void TearDown() override {
        ResourceStore::SetCommitProbe({});
        HotUpdateTest::TearDown();
    }

    /// @brief The package holds the old set; the server offers the new one.
    void PrepareUpdate() {
        WritePackage(oldSet_, "1.0.0.1");
        Publish(newSet_, newVersion_);
    }

    /// @brief A start without a reachable content server.
    void StartOffline() {
        server_.Route("/update_control.txt", {404, "offline"});
        StartApp();
        RunToHandOver();
    }

    /// @brief Every file is downloaded and the commit not yet tried: the slider trails the
    /// count of finished files by a few frames.
    void RunToLastDownload() {
        RunUntil([&] {
            return manager_->maxHotUpdateNum > 0 &&
                   manager_->curHotUpdateNum == manager_->maxHotUpdateNum;
        });
        ASSERT_EQ(manager_->curState, HotUpdateState::HUS_正在热更新);
        ASSERT_FALSE(PanelShown());
    }

    int LinesContaining(const std::string& part) const {
        const auto lines = log_.lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
            return l.find(part) != std::string::npos;
        }));
    }

    /// @brief Fails the commit at its step number `at`.
    static void FailCommitAt(int at) {
        ResourceStore::SetCommitProbe([at, step = 0](std::string_view) mutable {
            if (step++ == at) {
                throw fs::filesystem_error("probe", std::make_error_code(std::errc::io_error));
            }
        });
    }

    /// @brief Runs the flow until the commit has done the step that `last` picks, and stops
    /// there as a killed process would: no further step and no further frame. True when it
    /// stopped there.
    bool KilledAfter(const std::function<bool(int at, std::string_view step)>& last) {
        bool killed = false;
        ResourceStore::SetCommitProbe([&, at = 0](std::string_view step) mutable {
            if (last(at++, step)) {
                killed = true;
                throw Killed{};
            }
        });
        StartApp();
        RunUntil([&] { return killed || HandedOver() || PanelShown(); });
        ResourceStore::SetCommitProbe({});
        return killed && !HandedOver();
    }
};

TEST_F(HotUpdateCommitTest, FailedDownloadKeepsTheOldSetAndTheRetryResumesFromTheStagedFiles) {
    PrepareUpdate();
    server_.Route("/res/lua/new/c.lua", {404, "missing"});  // the last of three downloads
    StartApp();
    RunUntil([&] { return PanelShown(); });
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(manager_->curHotUpdateNum, 2);

    StartOffline();
    EXPECT_TRUE(DataHolds(oldSet_, oldVersion_));

    // A staged file whose bytes no longer match its manifest line is fetched again.
    engine::WriteFileAtomically(dataDir() / ".staging/res/lua/b.lua", "xx");
    Publish(newSet_, newVersion_);
    StartApp();
    RunToHandOver();
    EXPECT_TRUE(DataHolds(newSet_, newVersion_));
    EXPECT_TRUE(log_.Has("[info] Pelko already staged lua/a.lua"));
    EXPECT_EQ(server_.CountRequests("/res/lua/a.lua"), 1U);
    EXPECT_EQ(server_.CountRequests("/res/lua/b.lua"), 2U);
    EXPECT_EQ(server_.CountRequests("/res/lua/new/c.lua"), 2U);
    EXPECT_FALSE(fs::exists(dataDir() / ".staging"));
    EXPECT_EQ(UmengEvents().back(), "dot_16");
}

// Each step of the commit is a place where the process may die or the disk may fail. Before
// the journal is written the old set stays; from then on the next start finishes the new one.
TEST_F(HotUpdateCommitTest, CommitStoppedAtAnyStepLeavesOneVersionsWholeSet) {
    std::vector<std::string> steps;
    ResourceStore::SetCommitProbe([&](std::string_view step) { steps.emplace_back(step); });
    PrepareUpdate();
    StartApp();
    RunToHandOver();
    ASSERT_TRUE(DataHolds(newSet_, newVersion_));
    const auto journal = std::find(steps.begin(), steps.end(), "journal written");
    ASSERT_NE(journal, steps.end());
    const auto committed = journal - steps.begin();

    for (const bool kill : {true, false}) {
        for (int at = 0; at < static_cast<int>(steps.size()); ++at) {
            SCOPED_TRACE((kill ? "killed after " : "failed after ") +
                         steps[static_cast<std::size_t>(at)]);
            fs::remove_all(dataDir());
            fs::remove(root_ / "settings.json");
            PrepareUpdate();
            if (kill) {
                EXPECT_TRUE(KilledAfter([&](int step, std::string_view) { return step == at; }));
            } else {
                FailCommitAt(at);
                StartApp();
                RunUntil([&] { return HandedOver() || PanelShown(); });
                EXPECT_TRUE(PanelShown());
                EXPECT_FALSE(HandedOver());
            }

            ResourceStore::SetCommitProbe({});
            StartOffline();
            EXPECT_TRUE(at >= committed ? DataHolds(newSet_, newVersion_)
                                        : DataHolds(oldSet_, oldVersion_));
        }
    }
}

TEST_F(HotUpdateCommitTest, AStartThatCannotFinishTheCommitWaitsForTheRetryButton) {
    PrepareUpdate();
    ASSERT_TRUE(KilledAfter([](int, std::string_view step) { return step == "move lua/b.lua"; }));

    ResourceStore::SetCommitProbe([](std::string_view step) {
        if (step.starts_with("move")) {
            throw fs::filesystem_error("probe", std::make_error_code(std::errc::io_error));
        }
    });
    server_.Route("/update_control.txt", {404, "offline"});
    StartApp();
    RunUntil([&] { return PanelShown(); }, 100);
    ASSERT_TRUE(PanelShown());
    EXPECT_FALSE(HandedOver());
    EXPECT_TRUE(log_.Contains("Pelko finish interrupted update fail"));
    EXPECT_EQ(UmengEvents().back(), "dot_17");

    ResourceStore::SetCommitProbe({});
    ClickPanelButton();
    RunToHandOver();
    EXPECT_TRUE(DataHolds(newSet_, newVersion_));
}

/// @brief A small file system mounted at a folder for the test's time, where the machine allows
/// it (as root).
class SmallFileSystem {
  public:
    explicit SmallFileSystem(fs::path at) : at_(std::move(at)) {
        fs::create_directories(at_);
        if (::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=1m") != 0) {
            refused_ = std::strerror(errno);
        }
    }
    ~SmallFileSystem() {
        if (refused_.empty()) {
            ::umount2(at_.c_str(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    /// @brief Why the mount was refused; "" when it is mounted.
    const std::string& refused() const { return refused_; }

  private:
    fs::path at_;
    std::string refused_;
};

/// @brief Writes `path` until the file system is full.
void FillUp(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    const std::string block(std::size_t{64} * 1024, 'f');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
}

// One failure, one panel, one "dot_17": the commit is tried again only when the player presses
// the button, as after a failed download.
TEST_F(HotUpdateCommitTest, FailedCommitWaitsForTheRetryButton) {
    struct Cause {
        const char* name;
        std::function<void()> breakDisk;
        std::function<void()> repair;
    };
    std::optional<test::DiskSyncStandIn> standIn;
    const fs::path filler = root_ / "persist" / "filler";
    const std::vector<Cause> causes{
        {"full disk", [&] { FillUp(filler); }, [&] { fs::remove(filler); }},
        {"syncfs fails",
         [&] {
             standIn.emplace(engine::DiskSyncCalls{::fsync, test::FailingSyncfs});
         },
         [&] { standIn.reset(); }},
        {"directory fsync fails",
         [&] {
             standIn.emplace(engine::DiskSyncCalls{test::FailingFsync<EIO, true>, ::syncfs});
         },
         [&] { standIn.reset(); }},
    };
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.name);
        fs::remove_all(root_ / "persist");
        fs::remove(root_ / "settings.json");
        log_.Clear();
        analytics_->calls.clear();
        std::optional<SmallFileSystem> small;
        if (cause.name == std::string("full disk")) {
            small.emplace(root_ / "persist");
            if (!small->refused().empty()) {
                std::cout << "no tmpfs mount here (" << small->refused()
                          << "): the full disk case is skipped\n";
                continue;
            }
        }
        PrepareUpdate();
        StartApp();
        ASSERT_NO_FATAL_FAILURE(RunToLastDownload());
        cause.breakDisk();
        RunUntil([&] { return PanelShown(); }, 100);
        RunUntil([] { return false; }, 600);  // 20 s of frames
        EXPECT_TRUE(PanelShown());
        EXPECT_FALSE(HandedOver());
        EXPECT_EQ(LinesContaining("Pelko write working copies fail"), 1);
        EXPECT_EQ(std::count(analytics_->calls.begin(), analytics_->calls.end(), "dot_17"), 1);
        EXPECT_EQ(manager_->popPanel_content->text(),
                  "Downloading file error, please check the network and try again");
        EXPECT_TRUE(DataHolds(oldSet_, oldVersion_));

        cause.repair();
        ClickPanelButton();
        RunToHandOver();
        EXPECT_TRUE(DataHolds(newSet_, newVersion_));
        EXPECT_EQ(LinesContaining("Pelko write working copies fail"), 1);
    }
}

}  // namespace
}  // namespace vantrel::update
