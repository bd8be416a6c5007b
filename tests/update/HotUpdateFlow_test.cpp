// The hot update flow end to end on the component: extraction in batches, the skip on a second
// start, hot updates from a loopback content server, both pop panels, the watchdog, download
// errors with resume, verification of downloads, stalled, endless and abandoned downloads, and
// refused manifests.
#include <gtest/gtest.h>

#include "HotUpdateFixture.h"
#include "platform/engine/WebRequest.h"

namespace vantrel::update {
namespace {

using engine::LogCapture;
using test::HttpResponse;

// These tests drive the whole update flow frame by frame against files on disk and a local content
// server. Each test prepares the app package and the server's answers before StartApp, because the
// flow begins reading them in the frames that follow. RunUntil then steps to a condition and
// RunToHandOver to the start of the game, after which data files, log lines, request counts and
// component fields are compared. A second StartApp in a test goes on with the data directory the
// first one left. Generated file names start at 100 so that map order equals numeric order.
FileSet NumberedFiles(int count, const std::string& tag = "v1") {
    FileSet files;
    for (int i = 0; i < count; ++i) {
        files["lua/f" + std::to_string(100 + i) + ".lua"] = "-- " + tag + " " + std::to_string(i);
    }
    return files;
}

TEST_F(HotUpdateTest, FirstRunExtractsInBatchesAndASecondStartSkipsExtraction) {
    WritePackage(NumberedFiles(31), "1.0.0.1");
    Publish(NumberedFiles(31), "1.0.0.1");
    StartApp();

    // Batches of 15 start at 0, 15 and 30: each batch needs one frame to be counted.
    std::vector<int> counted;
    // The condition is evaluated repeatedly as frames run, so it doubles as a sampler of the copy
    // counter; its return value still decides when to stop.
    RunUntil([&] {
        counted.push_back(manager_->curCopyNum);
        return manager_->curState == HotUpdateState::HUS_检测热更新 || HandedOver();
    });
    // Zeros come from samples taken before the first batch was counted, and repeats from samples
    // between two batches. std::unique drops only adjacent repeats, which is enough for a counter
    // that only grows.
    std::erase(counted, 0);
    counted.erase(std::unique(counted.begin(), counted.end()), counted.end());
    // 31 files make batches of 15, 15 and 1, so the counter passes through 15, 30 and 31.
    EXPECT_EQ(counted, (std::vector<int>{15, 30, 31}));
    EXPECT_EQ(manager_->progressTxt->text(), "Decompression(31/31)");
    RunToHandOver();
    // f130 has index 30 and is the only file of the third batch, so its content shows that the
    // short last batch was copied too.
    EXPECT_EQ(DataFile("lua/f130.lua"), "-- v1 30");
    EXPECT_EQ(DataFile("version.txt"), "1.0.0.1\r\n");
    EXPECT_TRUE(log_.Has("[error] Pelko copy Finish"));
    // This setting marks a completed extraction. After an empty package manifest it is expected to
    // stay empty instead.
    EXPECT_EQ(engine::Settings::GetString("shouldCopyPersistent"), "2.0.0");
    EXPECT_EQ(analytics_->calls, (std::vector<std::string>{"dot_10", "InitSDK", "step 1", "dot_11",
                                                           "step 2", "dot_12", "step 3"}));
    EXPECT_EQ(manager_->progressTxt->text(), "Finished Hotupdate");
    EXPECT_FALSE(manager_->progressBar->sceneObject().activeSelf());
    EXPECT_FALSE(manager_->sceneObject().activeSelf());

    // Same installed version, intact data directory: straight to the check.
    fs::remove(packageDir() / "lua/f100.lua");
    // Clearing the record here leaves only the second start's events for the comparison below.
    analytics_->calls.clear();
    StartApp();
    engine::Engine::Instance().RunFrame();
    EXPECT_EQ(manager_->curState, HotUpdateState::HUS_检测热更新);
    EXPECT_EQ(manager_->progressTxt->text(), "Checking Version");
    RunToHandOver();
    EXPECT_EQ(UmengEvents(), (std::vector<std::string>{"dot_10"}));
    // The package no longer holds this file, so the copy in the data directory can only come from
    // the first run.
    EXPECT_TRUE(fs::exists(dataDir() / "lua/f100.lua"));
}

TEST_F(HotUpdateTest, ExtractionCutShortIsRepeated) {
    // 40 files give batches starting at 0, 15 and 30. f139 has index 39 and belongs to the third,
    // so it is missing after an early stop and present after a full extraction.
    WritePackage(NumberedFiles(40), "1.0.0.1");
    // The server offers the same version and no files, so no download could supply f139; only a
    // repeated extraction can.
    Publish({}, "1.0.0.1");
    StartApp();
    // Killed after the first batch: the third batch (from file 30 on) never started.
    RunUntil([&] { return manager_->curCopyNum >= 15; });
    ASSERT_FALSE(fs::exists(dataDir() / "lua/f139.lua"));
    // The app dies here: the next start must extract again.
    StartApp();
    RunToHandOver();
    EXPECT_TRUE(fs::exists(dataDir() / "lua/f139.lua"));
}

TEST_F(HotUpdateTest, EmptyPackageManifestEndsExtractionAtOnce) {
    // The package is written by hand because this case needs a manifest of zero bytes next to a
    // valid version file.
    engine::WriteFileAtomically(packageDir() / "files.txt", "");
    engine::WriteFileAtomically(packageDir() / "version.txt", "1.0.0.1");
    Publish({}, "1.0.0.1");
    StartApp();
    RunToHandOver();
    EXPECT_TRUE(log_.Has("[error] Pelko package files.txt is empty"));
    // Nothing was extracted, so the completion setting must not be written, although the flow
    // still reaches the game.
    EXPECT_EQ(engine::Settings::GetString("shouldCopyPersistent"), "");
}

// Only the fourth number of the version differs, 12 against 1, which leads to downloads rather
// than to the new version panel. The parts have to be compared as numbers.
TEST_F(HotUpdateTest, HigherBuildPartDownloadsChangedFilesAndStoresServerVersionText) {
    const FileSet old = NumberedFiles(4);
    WritePackage(old, "1.0.0.1");
    FileSet fresh = old;
    fresh["lua/f101.lua"] = "-- changed";
    fresh["img/new.png"] = std::string(3000, 'x');
    // "\r\n" line ends, and the server manifest's last line is empty.
    Publish(fresh, "1.0.0.12", "\r\n");
    StartApp();
    RunToHandOver();

    // The control file is split at "\n", so the "\r" stays on the version line and is stored with
    // it. The packaged text ended in "\r\n", so this also shows that the file was replaced.
    EXPECT_EQ(DataFile("version.txt"), "1.0.0.12\r");
    // The server's manifest becomes the local one, and the next start will compare against it.
    EXPECT_EQ(DataFile("files.txt"), ManifestOf(fresh));
    EXPECT_EQ(DataFile("lua/f101.lua"), "-- changed");
    EXPECT_EQ(DataFile("img/new.png"), fresh["img/new.png"]);
    // f100 has the same digest on both sides and must not be requested at all.
    EXPECT_EQ(server_.CountRequests("/res/lua/f100.lua"), 0U);
    // The order is that of the server manifest, which is sorted by path, so "img/" comes before
    // "lua/".
    EXPECT_EQ(manager_->needUpdateList, (std::vector<std::string>{"img/new.png", "lua/f101.lua"}));
    // The sum covers only the files to fetch: 3000 bytes of image and the 10 bytes of "--
    // changed".
    EXPECT_EQ(manager_->hotResSize, 3000 + 10);
    EXPECT_TRUE(log_.Has("[error] 热更新地址:" + server_.url("") + "/res/files.txt"));
    EXPECT_TRUE(log_.Has("[info] Pelko 服务器版本: 1.0.0.12\r"));
    EXPECT_TRUE(log_.Has("[info] 进行热更新"));
    EXPECT_EQ(UmengEvents(),
              (std::vector<std::string>{"dot_10", "dot_11", "dot_12", "dot_15", "dot_16"}));
    // The bar counts finished files, not a fraction, so two downloads end at 2.
    EXPECT_EQ(manager_->progressBar->value(), 2.0f);
}

TEST_F(HotUpdateTest, HigherReleaseOpensNewVersionPanelAndWatchdogStartsTheGame) {
    WritePackage(NumberedFiles(2), "1.0.0.1");
    Publish(NumberedFiles(2), "1.1.0.0");
    StartApp();
    RunUntil([&] { return manager_->curState == HotUpdateState::HUS_检测热更新; });
    // The time is taken when the check state is first seen, since the watchdog's 20 seconds do not
    // include the extraction before it.
    const double checkStart = engine::Time::time();
    RunUntil([&] { return PanelShown(); });
    EXPECT_EQ(manager_->popPanel_content->text(),
              "New version is now available, please go to download");
    ClickPanelButton();
    RunToHandOver();
    EXPECT_EQ(engine::Application::openedUrls(), (std::vector<std::string>{"http://store/new"}));
    // The watchdog's fourth tick comes about 20 seconds after the check phase began.
    EXPECT_NEAR(engine::Time::time() - checkStart, 20.0, 0.25);
    EXPECT_TRUE(manager_->isBreakHotupdate);
    // The version stays the packaged one, so the next start finds the higher release again.
    EXPECT_EQ(DataFile("version.txt"), "1.0.0.1\r\n");
}

TEST_F(HotUpdateTest, StalledControlFileIsAbandonedByTheWatchdog) {
    WritePackage(NumberedFiles(1), "1.0.0.1");
    // A silent route never answers, so only the watchdog can end this wait.
    server_.Route("/update_control.txt", {.silent = true});
    StartApp();
    RunUntil([&] { return manager_->curState == HotUpdateState::HUS_检测热更新; });
    const double checkStart = engine::Time::time();
    RunToHandOver();
    EXPECT_NEAR(engine::Time::time() - checkStart, 20.0, 0.25);
    EXPECT_EQ(engine::WebRequest::activeCount(), 0U);  // the abandoned request is cancelled
}

TEST_F(HotUpdateTest, WatchdogCountsFramesTooShortForAFloatSum) {
    WritePackage(NumberedFiles(1), "1.0.0.1");
    // The silent route keeps the flow in the check phase, so nothing but the watchdog can cause
    // the hand-over.
    server_.Route("/update_control.txt", {.silent = true});
    StartApp();
    RunUntil([&] { return manager_->curState == HotUpdateState::HUS_检测热更新; });
    // The last tick is 0.01 s away; at 0.1 µs a frame a float sum near 5 stays where it is
    // and the game would never start.
    manager_->curAttempts = manager_->hotUpdateTimeout;
    manager_->timer = 4.99;
    // Between 4 and 8 neighbouring floats are about 4.8e-7 apart, so adding 1e-7 rounds back to
    // the old value. A double takes up each step.
    engine::Time::SetFixedStep(1e-7);
    int frames = 0;
    // The cap is twice the expected count, so a timer that stands still fails the test instead of
    // hanging it.
    while (!HandedOver() && frames < 200'000) {
        engine::Engine::Instance().RunFrame();
        ++frames;
    }
    // The remaining 0.01 s at 1e-7 s a frame takes 100,000 frames; one percent is allowed for
    // rounding and for the frames around the tick.
    EXPECT_NEAR(frames, 100'000, 1'000);
    EXPECT_TRUE(manager_->isBreakHotupdate);
}

TEST_F(HotUpdateTest, ByteOrderMarksInFrontOfTheVersionAndManifestAreSkipped) {
    const FileSet files = NumberedFiles(2);
    WritePackage(files, "1.0.0.1");
    const std::string bom = "\xEF\xBB\xBF";
    // These two writes replace what WritePackage made. The mark sits directly before the first
    // path, lua/f100.lua, and before the first number of the version, the two places where
    // unskipped bytes would do harm.
    engine::WriteFileAtomically(packageDir() / "files.txt", bom + ManifestOf(files));
    engine::WriteFileAtomically(packageDir() / "version.txt", bom + "1.0.0.1\r\n");
    FileSet fresh = files;
    fresh["lua/f101.lua"] = "-- changed";
    Publish(fresh, "1.0.0.2");
    StartApp();
    RunToHandOver();
    // Every packaged file is extracted under its own name, the version reads as four numbers
    // and only the changed file is fetched.
    EXPECT_EQ(DataFile("lua/f100.lua"), files.at("lua/f100.lua"));
    EXPECT_TRUE(log_.Has("[info] Pelko 本地版本号: 1.0.0.1"));
    EXPECT_EQ(manager_->needUpdateList, (std::vector<std::string>{"lua/f101.lua"}));
    EXPECT_EQ(DataFile("lua/f101.lua"), "-- changed");
    // The stored manifest is now the server's text, which has no mark.
    EXPECT_EQ(DataFile("files.txt"), ManifestOf(fresh));
}

TEST_F(HotUpdateTest, DownloadErrorOnThirdOfFiveResumesAtTheThird) {
    WritePackage({}, "1.0.0.1");
    // The package gets a manifest with one line, since an empty one would take the separate path
    // for empty manifests. None of the server's five files is in it, so all five are downloaded.
    engine::WriteFileAtomically(packageDir() / "lua/keep.lua", "");
    engine::WriteFileAtomically(packageDir() / "files.txt", "lua/keep.lua|x|0\n");
    const FileSet fresh = NumberedFiles(5, "v2");
    Publish(fresh, "1.0.0.2");
    // f102 is the third of f100 to f104, so two files arrive before the error.
    server_.Route("/res/lua/f102.lua", {500, "failure"});
    StartApp();
    RunUntil([&] { return PanelShown(); });
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(manager_->popPanel_content->text(),
              "Downloading file error, please check the network and try again");
    EXPECT_EQ(manager_->curHotUpdateNum, 2);
    // The version is stored only after the last file. If it were written earlier, a restart at
    // this point would take the half-finished update for complete.
    EXPECT_EQ(DataFile("version.txt"), "1.0.0.1\r\n");
    EXPECT_EQ(UmengEvents().back(), "dot_17");

    // The route has to be repaired before the click, because the click starts the next request.
    server_.Route("/res/lua/f102.lua", {200, fresh.at("lua/f102.lua")});
    ClickPanelButton();
    RunToHandOver();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(manager_->curHotUpdateNum, 5);
    // One request for f100 shows that the retry did not start over; two for f102 are the failed
    // attempt and the repeated one.
    EXPECT_EQ(server_.CountRequests("/res/lua/f100.lua"), 1U);
    EXPECT_EQ(server_.CountRequests("/res/lua/f102.lua"), 2U);
    EXPECT_EQ(DataFile("lua/f104.lua"), "-- v2 4");
    EXPECT_EQ(DataFile("version.txt"), "1.0.0.2");
}

TEST_F(HotUpdateTest, LongFramesDoNotFinishBeforeTheLastFileArrives) {
    WritePackage({{"lua/keep.lua", ""}}, "1.0.0.1");
    Publish(NumberedFiles(5, "v2"), "1.0.0.2");
    // The last of five files never arrives, so the flow must stay at four however much game time
    // passes.
    server_.Route("/res/lua/f104.lua", {.silent = true});
    StartApp();
    // Long frames only once the downloads run: during the version check they would let the
    // check's watchdog give up whenever the loaded machine answers slowly.
    RunUntil([&] { return manager_->curState == HotUpdateState::HUS_正在热更新 || HandedOver(); });
    ASSERT_FALSE(HandedOver());
    engine::Time::SetFixedStep(1.0);
    RunUntil([&] { return manager_->curHotUpdateNum == 4; });
    // The condition is never true, so this simply runs 20 frames. At one second each they cover
    // the 20 seconds after which the watchdog would end a version check.
    RunUntil([] { return false; }, 20);
    EXPECT_FALSE(HandedOver());
    EXPECT_EQ(manager_->progressBar->value(), 4.0f);
    EXPECT_EQ(DataFile("version.txt"), "1.0.0.1\r\n");
}

TEST_F(HotUpdateTest, CorruptDownloadIsRefusedAndNothingIsWritten) {
    WritePackage({{"lua/a.lua", "old"}}, "1.0.0.1");
    Publish({{"lua/a.lua", "new"}}, "1.0.0.2");
    // "bad" and "new" both have three bytes, so the size check passes and only the digest can tell
    // them apart.
    server_.Route("/res/lua/a.lua", {200, "bad"});  // same size, wrong digest
    StartApp();
    RunUntil([&] { return PanelShown(); });
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(log_.Contains("md5 mismatch lua/a.lua"));
    EXPECT_EQ(DataFile("lua/a.lua"), "old");
    // The search covers the whole data directory, because a leftover partial file could lie in any
    // folder below it.
    for (const auto& entry : fs::recursive_directory_iterator(dataDir())) {
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
    }

    // "newer" has five bytes where the manifest promises three.
    server_.Route("/res/lua/a.lua", {200, "newer"});  // wrong size
    ClickPanelButton();
    // The panel from the first failure has to be seen closing first. Otherwise the next wait would
    // be satisfied at once by the old panel, before the second download was judged.
    RunUntil([&] { return !PanelShown(); });
    RunUntil([&] { return PanelShown(); });
    EXPECT_TRUE(log_.Contains("size mismatch lua/a.lua"));
}

TEST_F(HotUpdateTest, StalledDownloadOpensTheRetryPanel) {
    WritePackage({{"lua/a.lua", "old"}}, "1.0.0.1");
    const FileSet fresh = {{"lua/a.lua", std::string(1000, 'n')}};
    Publish(fresh, "1.0.0.2");
    HttpResponse stall{200, fresh.at("lua/a.lua")};
    // The server sends 10 of 1000 bytes and then holds the connection open, so there is neither an
    // error status nor an end of data.
    stall.stallAfter = 10;
    server_.Route("/res/lua/a.lua", stall);
    StartApp();
    engine::WebLimits limits;
    // Fewer than 100 bytes per second for one second ends a request. The limits are set before any
    // frame of the wait below runs, so the download starts under them.
    limits.lowSpeedBytesPerSecond = 100;
    limits.lowSpeedSeconds = 1;
    engine::WebRequest::SetDefaultLimits(limits);
    RunUntil([&] { return PanelShown(); }, 10'000);
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(log_.Contains("[error] Operation too slow"));
    EXPECT_EQ(DataFile("lua/a.lua"), "old");

    // The held response is let go before the route gets its complete answer and the retry is sent.
    server_.ReleaseStalls();
    server_.Route("/res/lua/a.lua", {200, fresh.at("lua/a.lua")});
    ClickPanelButton();
    RunToHandOver();
    EXPECT_EQ(DataFile("lua/a.lua"), fresh.at("lua/a.lua"));
}

TEST_F(HotUpdateTest, EndlessDownloadIsCutAtItsManifestSize) {
    WritePackage({{"lua/a.lua", "old"}}, "1.0.0.1");
    Publish({{"img/big.png", std::string(std::size_t{200} * 1024, 'b')}}, "1.0.0.2");
    // The body repeats a 64 KiB block without end. The manifest allows 204800 bytes, so the fourth
    // block, reaching 262144, goes over the limit. The bytes themselves are right; only their
    // number is wrong.
    HttpResponse endless{200, std::string(std::size_t{64} * 1024, 'b')};
    endless.endless = true;
    server_.Route("/res/img/big.png", endless);
    StartApp();
    RunUntil([&] { return PanelShown(); });
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(log_.Has(
        "[error] Pelko download size mismatch img/big.png : more than 204800 bytes, expected "
        "204800"));
    EXPECT_FALSE(fs::exists(dataDir() / "img/big.png"));
}

TEST_F(HotUpdateTest, DownloadOfAStoppedFlowIsCancelled) {
    WritePackage({{"lua/a.lua", "old"}}, "1.0.0.1");
    Publish({{"lua/a.lua", "new"}}, "1.0.0.2");
    server_.Route("/res/lua/a.lua", {.silent = true});
    // Each entry stops the flow in a different way, and all must cancel the running request. No
    // round finishes its download, so the local version stays lower and the next StartApp
    // downloads again.
    const std::vector<std::pair<const char*, std::function<void(CHotUpdateManager&)>>> stops = {
        {"object deactivated", [](CHotUpdateManager& m) { m.sceneObject().SetActive(false); }},
        {"component destroyed", [](CHotUpdateManager& m) { m.Destroy(); }},
        {"object destroyed", [](CHotUpdateManager& m) { m.sceneObject().Destroy(); }},
    };
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        // The server's count runs on across the rounds, so each round compares with the count at
        // its own start.
        const std::size_t asked = server_.CountRequests("/res/lua/a.lua");
        StartApp();
        // Waiting for both conditions makes sure that the request has reached the server and is
        // still open when the flow is stopped.
        RunUntil([&] {
            return server_.CountRequests("/res/lua/a.lua") > asked &&
                   engine::WebRequest::activeCount() == 1;
        });
        ASSERT_EQ(manager_->curState, HotUpdateState::HUS_正在热更新);
        stop(*manager_);
        // One frame is allowed for the stop to take effect.
        engine::Engine::Instance().RunFrame();
        EXPECT_EQ(engine::WebRequest::activeCount(), 0U);
        server_.ReleaseStalls();
    }
}

TEST_F(HotUpdateTest, ServerManifestWithTraversalPathIsRefusedWhole) {
    WritePackage({{"lua/a.lua", "old"}}, "1.0.0.1");
    Publish({{"lua/a.lua", "new"}}, "1.0.0.2");
    // The first line is valid and comes before the bad one. It must still not be fetched, because
    // a single escaping path refuses the whole manifest.
    server_.Route("/res/files.txt",
                  {200, ManifestOf({{"lua/a.lua", "new"}}) + "../../evil.txt|d|1\n"});
    StartApp();
    RunToHandOver();
    EXPECT_TRUE(log_.Contains("path outside the data directory: ../../evil.txt"));
    EXPECT_EQ(server_.CountRequests("/res/lua/a.lua"), 0U);
    EXPECT_EQ(DataFile("lua/a.lua"), "old");
    EXPECT_EQ(DataFile("version.txt"), "1.0.0.1\r\n");
}

TEST_F(HotUpdateTest, PackageLineWithTraversalPathIsNeverCopied) {
    WritePackage({{"lua/a.lua", "a"}}, "1.0.0.1");
    // The file outside the package really exists, so the copy would succeed if the path were not
    // checked.
    engine::WriteFileAtomically(root_ / "app/outside.txt", "secret");
    engine::WriteFileAtomically(packageDir() / "files.txt", "lua/a.lua|x|1\n../outside.txt|x|6\n");
    Publish({}, "1.0.0.1");
    StartApp();
    RunToHandOver();
    EXPECT_FALSE(fs::exists(dataDir().parent_path() / "outside.txt"));
    EXPECT_TRUE(log_.Contains("path outside the data directory: ../outside.txt"));
    // The refused line still counts as handled. Both lines are counted, so extraction can reach
    // its total and finish.
    EXPECT_EQ(manager_->curCopyNum, 2);
}

TEST_F(HotUpdateTest, MalformedServerVersionHandsOverAtOnce) {
    WritePackage({}, "1.0.0.1");
    engine::WriteFileAtomically(packageDir() / "lua/a.lua", "");
    engine::WriteFileAtomically(packageDir() / "files.txt", "lua/a.lua|x|0\n");
    Publish({}, "1.0.x");
    StartApp();
    // The frame bound tells an immediate hand-over from one that waits for the watchdog.
    EXPECT_LT(RunUntil([&] { return HandedOver(); }), 100);
    EXPECT_TRUE(
        log_.Contains("Pelko version is not four numbers, local: 1.0.0.1 server: 1.0.x (local "
                      "from " +
                      dataDir().string() + "/version.txt:1, server from "));
}

// A broken line of the working manifest keeps being left out of the comparison, and the log
// says where it is; a broken server manifest line is refused with its line number.
TEST_F(HotUpdateTest, BrokenManifestLinesAreReportedWithFileAndLine) {
    const FileSet old = NumberedFiles(2);
    WritePackage(old, "1.0.0.1");
    engine::WriteFileAtomically(packageDir() / "files.txt", ManifestOf(old) + "no bars here\n");
    FileSet fresh = old;
    fresh["lua/f100.lua"] = "-- changed";
    Publish(fresh, "1.0.0.2");
    // This broken line is also the third of its file, but here it refuses the whole manifest,
    // while the local one only loses the line.
    server_.Route("/res/files.txt", {200, ManifestOf(fresh) + "lua/x.lua|d\n"});
    StartApp();
    RunToHandOver();
    const std::string manifest = (dataDir() / "files.txt").string();
    EXPECT_TRUE(log_.Has("[error] Pelko " + manifest +
                         ":3: not a line path|md5|size, left out: 'no bars here'"));
    EXPECT_TRUE(log_.Contains("server files.txt:3: line without three fields: lua/x.lua|d"));
}

TEST_F(HotUpdateTest, UnreachableServerHandsOverWithTheLocalVersion) {
    WritePackage(NumberedFiles(1), "1.0.0.1");
    server_.Route("/update_control.txt", {404, "failure"});
    StartApp();
    RunToHandOver();
    EXPECT_TRUE(log_.Contains("[error] request update_control.txt : "));
    // Without an answer the local version stands in for the server's, so the two are equal and no
    // update starts.
    EXPECT_TRUE(log_.Has("[info] Pelko 服务器版本: 1.0.0.1"));
}

TEST_F(HotUpdateTest, AndroidReadsThePackageArchiveThroughWebRequests) {
    const FileSet files = NumberedFiles(3);
    zip_t* archive = zip_open((root_ / "app.apk").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_NE(archive, nullptr);
    std::vector<std::string> keep;  // zip reads the buffers when it closes
    const auto add = [&](const std::string& name, const std::string& content) {
        keep.push_back(content);
        // The last argument 0 leaves the buffer with the caller, and libzip reads it only in
        // zip_close. The string in keep must therefore stay alive and in place until then.
        zip_source_t* src = zip_source_buffer(archive, keep.back().data(), content.size(), 0);
        zip_file_add(archive, ("assets/" + name).c_str(), src, ZIP_FL_OVERWRITE);
    };
    // Reserving prevents a reallocation that would move the strings. Short ones such as "-- v1 2"
    // are usually stored inside the string object, so their data pointers would dangle. The five
    // entries fit into eight; adding more than eight needs a larger reserve.
    keep.reserve(8);
    for (const auto& [path, content] : files) {
        add(path, content);
    }
    add("files.txt", ManifestOf(files));
    add("version.txt", "1.0.0.1");
    // The archive is written to disk here, so it must be closed before the app starts reading it.
    ASSERT_EQ(zip_close(archive), 0);
    // Android reads control lines 0, 2 and 4.
    server_.Route("/update_control.txt", {200, "1.0.0.1\n0\nhttp://x\nhttp://y\n"});
    StartApp(engine::RuntimePlatform::Android);
    RunToHandOver();
    EXPECT_EQ(DataFile("lua/f102.lua"), "-- v1 2");
    EXPECT_EQ(DataFile("version.txt"), "1.0.0.1");
    EXPECT_TRUE(log_.Has("[error] 热更新地址:http://x/files.txt"));
}

TEST_F(HotUpdateTest, MessagesFollowTheSystemLanguage) {
    WritePackage(NumberedFiles(1), "1.0.0.1");
    // The unanswered request holds the flow in the check phase, so the message stays on screen
    // long enough to be read.
    server_.Route("/update_control.txt", {.silent = true});
    // Only the plain Chinese setting selects the Chinese text; ChineseSimplified gets the English
    // one, like French.
    for (const auto& [language, text] :
         {std::pair{engine::SystemLanguage::ChineseSimplified, "Checking Version"},
          std::pair{engine::SystemLanguage::Chinese, "正在检查版本"},
          std::pair{engine::SystemLanguage::French, "Checking Version"}}) {
        StartApp(engine::RuntimePlatform::IOS, language);
        RunUntil([&] { return manager_->curState == HotUpdateState::HUS_检测热更新; });
        // The state changes first and the text follows, so one more frame is run before reading
        // it.
        engine::Engine::Instance().RunFrame();
        EXPECT_EQ(manager_->progressTxt->text(), text);
    }
}

TEST_F(HotUpdateTest, IpadMatchesHeight) {
    WritePackage(NumberedFiles(1), "1.0.0.1");
    server_.Route("/update_control.txt", {.silent = true});
    StartApp();
    // The model is set after StartApp, and the following frame has to pick it up.
    engine::Application::facts().deviceModel = "iPad13,4";
    engine::Engine::Instance().RunFrame();
    EXPECT_EQ(manager_->canvasScaler->matchWidthOrHeight(), 1.0f);
}

}  // namespace
}  // namespace vantrel::update
