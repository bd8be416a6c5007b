// The update flow through `vantrel run`: a real extraction and hot update before the game
// starts, the skip on a second start, a download error resumed by an input click, and the
// fixed-step clock against a slow server.
#include <gtest/gtest.h>

#include "RunnerFixture.h"

namespace vantrel::update {
namespace {

TEST_F(RunnerTest, HotUpdateRunsBeforeTheGameAndSecondStartSkipsExtraction) {
    WritePackage(GameFiles(31, "v1"), "1.0.0.1");
    FileSet fresh = GameFiles(31, "v1");
    fresh["lua/hello_update.lua"] = "print('hello from the update')";
    Publish(fresh, "1.0.0.2");

    const auto args = RunArgs("2", "100");
    ASSERT_TRUE(RunToEnd(args));
    EXPECT_TRUE(LogHas("[error] Pelko copy Finish"));
    EXPECT_TRUE(LogHas("[info] lua/hello_update.lua"));
    EXPECT_TRUE(LogHas("[info] GAME STARTED updated"));
    EXPECT_TRUE(DataMatches(fresh, "1.0.0.2"));

    fs::remove(root_ / "run.log");
    ASSERT_TRUE(RunToEnd(args));
    EXPECT_FALSE(LogHas("[error] Pelko copy Finish"));
    EXPECT_TRUE(LogHas("[info] Pelko 服务器版本: 1.0.0.2"));
    EXPECT_TRUE(LogHas("[info] GAME STARTED updated"));
    EXPECT_EQ(server_.CountRequests("/res/lua/hello_update.lua"), 1U);
}

TEST_F(RunnerTest, InputClickOnThePanelButtonResumesAFailedDownload) {
    WritePackage({{"lua/framework/luaMain.lua", kLuaMain}}, "1.0.0.1");
    const FileSet fresh = GameFiles(5, "v2");
    Publish(fresh, "1.0.0.2");
    server_.RouteOnce("/res/lua/data/f102.lua", {500, "failure"});
    server_.Route("/res/lua/data/f102.lua", {200, fresh.at("lua/data/f102.lua")});
    engine::WriteFileAtomically(root_ / "input.txt",
                                "time 1 click UpdateScreen/popPanel_root/popPanel_btn1\n");

    auto args = RunArgs("2.5", "100");
    args.insert(args.end(), {"--input", (root_ / "input.txt").string()});
    ASSERT_TRUE(RunToEnd(args));
    EXPECT_TRUE(LogHas("[error] HTTP/1.1 500 Internal Server Error"));
    EXPECT_EQ(server_.CountRequests("/res/lua/data/f100.lua"), 1U);
    EXPECT_EQ(server_.CountRequests("/res/lua/data/f102.lua"), 2U);
    EXPECT_TRUE(LogHas("[info] GAME STARTED base"));
    EXPECT_TRUE(DataMatches(fresh, "1.0.0.2"));
}

// A fixed step keeps to real time, so a server that answers after two seconds is waited for as
// on a phone. With --fps 0 game time runs ahead instead: the watchdog hands over before the
// answer, and the progress log says so.
TEST_F(RunnerTest, FixedStepClockWaitsForASlowServerUnlessUnpaced) {
    const FileSet base = GameFiles(1, "v1", 64, kQuitAtStart);
    WritePackage(base, "1.0.0.1");
    FileSet fresh = base;
    fresh["lua/hello_update.lua"] = "return true";
    Publish(fresh, "1.0.0.2");
    server_.Route("/update_control.txt",
                  {.body = ControlFile("1.0.0.2"), .replyDelay = std::chrono::seconds(2)});

    ASSERT_TRUE(RunToEnd(WithCommonArgs({"--seconds", "60", "--fixed-dt", "0.1", "--fps", "0"})));
    EXPECT_TRUE(LogHas("[info] GAME STARTED base"));
    EXPECT_NEAR(std::stod(LogValue("[info] GAME TIME ")), 20.0, 0.2);
    EXPECT_TRUE(
        LogHas("[info] progress: update check timed out: the game starts with the "
               "resources it has"));

    fs::remove(root_ / "run.log");
    ASSERT_TRUE(RunToEnd(WithCommonArgs({"--seconds", "60", "--fixed-dt", "0.1"})));
    EXPECT_TRUE(LogHas("[info] GAME STARTED updated"));
    EXPECT_LT(std::stod(LogValue("[info] GAME TIME ")), 10.0);
    EXPECT_EQ(LogText().find("update check timed out"), std::string::npos);
    EXPECT_TRUE(DataMatches(fresh, "1.0.0.2"));
}

}  // namespace
}  // namespace vantrel::update
