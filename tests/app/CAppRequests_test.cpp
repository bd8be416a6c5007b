// The two request routines against a loopback HTTP server: methods, bodies, content types,
// failures, and the stall watchdog of DowloadGlobalCfg on the game clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/lua/LuaState.h"
#include "support/HttpTestServer.h"
#include "support/TestHost.h"

namespace vantrel::test {
namespace {

class CAppRequestsTest : public TestHost {
  protected:
    void SetUp() override {
        WriteMain(R"(
            luaMain = {}
            calls = 0
            function reply(text) calls = calls + 1; result = text end
        )");
        StartApp();
        engine::Engine::Instance().RunFrame();
        ASSERT_TRUE(app::CApp::Inst() != nullptr && app::CApp::Inst()->isInitFramework);
    }

    lua::LuaState& Lua() { return app::CLuaManager::Inst().GetLuaState(); }

    /// Runs `code` with the global `url` set to `url`.
    void Start(const std::string& url, const std::string& code) {
        Lua().SetGlobal("url", url);
        Lua().DoString(code);
    }

    int Calls() { return static_cast<int>(Lua().GetGlobal("calls").AsInteger()); }
    std::string Result() { return Lua().GetGlobal("result").AsString(); }

    /// Runs frames (pausing `pause` after each) until the callback ran or `maxFrames` passed;
    /// returns the game time at which it ran, or -1.
    double RunUntilReply(int maxFrames,
                         std::chrono::milliseconds pause = std::chrono::milliseconds(1)) {
        // A frame moves the game clock by the fixed step, however long it really took; the sleep
        // gives the server real time to answer. A count left from an earlier request would end the
        // loop after one frame, so a test that starts another request sets calls to 0 first.
        for (int i = 0; i < maxFrames; ++i) {
            engine::Engine::Instance().RunFrame();
            if (Calls() > 0) {
                return engine::Time::time();
            }
            std::this_thread::sleep_for(pause);
        }
        return -1;
    }

    HttpTestServer server_;
};

TEST_F(CAppRequestsTest, GetServerTimePostsTheBodyAsAForm) {
    server_.Route("/time", {200, "1700000000"});
    Start(server_.url("/time"), R"(CGameUtils.GetServerTime(url, '{"uid":7}', {}, reply))");
    ASSERT_GE(RunUntilReply(2000), 0);
    EXPECT_EQ(Result(), "1700000000");
    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, R"({"uid":7})");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
}

TEST_F(CAppRequestsTest, HeadersAreSentAndMayNameTheContentType) {
    server_.Route("/time", {200, "ok"});
    // The body is empty and the request is still a POST, unlike in DowloadGlobalCfg, where an
    // empty body means GET. A content type given by the script replaces the form default.
    Start(server_.url("/time"), R"(
        CGameUtils.GetServerTime(url, "", {["Content-Type"] = "application/json",
                                          ["X-Token"] = "abc"}, reply))");
    ASSERT_GE(RunUntilReply(2000), 0);
    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
    EXPECT_EQ(requests[0].headers.at("x-token"), "abc");
}

TEST_F(CAppRequestsTest, GetServerTimeFailureGivesEmptyTextAndAnEvent) {
    for (const std::string& url :
         {server_.url("/missing"),
          "http://127.0.0.1:" + std::to_string(HttpTestServer::UnusedPort()) + "/time"}) {
        native::Journal::Shared().Clear();
        Start(url, R"(calls = 0; result = nil; CGameUtils.GetServerTime(url, "x", {}, reply))");
        ASSERT_GE(RunUntilReply(2000), 0) << url;
        EXPECT_EQ(Result(), "");
        const auto sent = native::Journal::Shared().lines();
        ASSERT_EQ(sent.size(), 1U) << url;
        EXPECT_NE(sent[0].find(R"("method":"UmCustomEvent","arg":"dot_158")"), std::string::npos)
            << sent[0];
    }
}

TEST_F(CAppRequestsTest, DowloadGlobalCfgGetsWithoutBodyAndPostsWithOne) {
    server_.Route("/cfg", {200, "cfg-text"});
    Start(server_.url("/cfg"), R"(CGameUtils.DowloadGlobalCfg(url, "", {}, reply))");
    ASSERT_GE(RunUntilReply(2000), 0);
    EXPECT_EQ(Result(), "cfg-text");
    Start(server_.url("/cfg"), R"(calls = 0; CGameUtils.DowloadGlobalCfg(url, "k=v", {}, reply))");
    ASSERT_GE(RunUntilReply(2000), 0);
    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].body, "k=v");
    EXPECT_EQ(requests[1].headers.at("content-type"), "application/x-www-form-urlencoded");
}

TEST_F(CAppRequestsTest, TheHostsOwnRoutinesStartFromTheScriptsToo) {
    server_.Route("/r", {200, "r"});
    Start(server_.url("/r"), R"(
        CApp.Inst:GetServerTime(url, "a", {}, reply)
        CApp.Inst:DowloadGlobalCfg(url, "", {}, reply)
    )");
    // Both replies raise the same counter and RunUntilReply stops at the first, so this loop waits
    // for two.
    for (int i = 0; i < 2000 && Calls() < 2; ++i) {
        engine::Engine::Instance().RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Calls(), 2);
    std::vector<std::string> methods;
    for (const auto& request : server_.requests()) {
        methods.push_back(request.method);
    }
    // The two requests are under way together and may reach the server in either order.
    std::sort(methods.begin(), methods.end());
    EXPECT_EQ(methods, (std::vector<std::string>{"GET", "POST"}));
}

// A script that keeps the host past its end, or calls it with nonsense, gets errors, not a
// crash.
TEST_F(CAppRequestsTest, MisusedHostMembersRaiseErrors) {
    Lua().DoString("app = CApp.Inst");
    for (const char* code : {"app:DowloadGlobalCfg(nil, '', {}, reply)",
                             "CApp.GetServerTime(nil, 'http://x', '', {}, reply)"}) {
        EXPECT_THROW(Lua().DoString(code), lua::ScriptError) << code;
    }
    app::CApp::Inst()->sceneObject().Destroy();
    engine::Engine::Instance().RunFrame();
    for (const char* code : {"app:GetServerTime('http://x', '', {}, reply)", "app:StartFramework()",
                             "app:Init('')", "return app.isInitFramework"}) {
        EXPECT_THROW(Lua().DoString(code), lua::ScriptError) << code;
    }
    Lua().DoString("assert(CApp.Inst == nil)");
}

TEST_F(CAppRequestsTest, DowloadGlobalCfgLogsTheErrorAndGivesEmptyText) {
    server_.Route("/cfg", {404, "not here"});
    engine::LogCapture log;
    Start(server_.url("/cfg"), R"(CGameUtils.DowloadGlobalCfg(url, "", {}, reply))");
    ASSERT_GE(RunUntilReply(2000), 0);
    EXPECT_EQ(Result(), "");
    EXPECT_TRUE(log.Contains("[info] HTTP/1.1 404")) << ::testing::PrintToString(log.lines());
}

TEST_F(CAppRequestsTest, AStalledDownloadEndsJustAfterTwentySeconds) {
    engine::Time::SetFixedStep(0.5);
    // Ten of the 100 bytes arrive, then nothing more. At 0.5 s per frame, the first frame past the
    // 20 s limit is the 41st without progress, at 20.5 s.
    server_.Route("/cfg", {.body = std::string(100, 'c'), .stallAfter = 10});
    Start(server_.url("/cfg"), R"(CGameUtils.DowloadGlobalCfg(url, "", {}, reply))");
    const double started = engine::Time::time();
    const double replied = RunUntilReply(400);
    // Released before the assertions, because a failing ASSERT_GE leaves the test at once and
    // would skip this call.
    server_.ReleaseStalls();
    ASSERT_GE(replied, 0);
    EXPECT_EQ(Result(), "");
    EXPECT_GT(replied - started, 20.0);
    EXPECT_LE(replied - started, 40.0);
    // The routine ended: no second call however long the game runs on.
    for (int i = 0; i < 50; ++i) {
        // These 50 frames add 25 game seconds, longer than another full stall period.
        engine::Engine::Instance().RunFrame();
    }
    EXPECT_EQ(Calls(), 1);
}

TEST_F(CAppRequestsTest, ADownloadWhoseProgressKeepsRisingNeverTimesOut) {
    // Half a game second per frame and a piece of the body about every four frames: the whole
    // body takes far longer than 20 game seconds, but never stalls for that long.
    engine::Time::SetFixedStep(0.5);
    HttpResponse slow;
    // 150 bytes in pieces of 5 make 30 pieces 20 ms apart, about 600 ms. At 5 ms per frame that is
    // some 120 frames, or 60 game seconds: three times the limit, with only about 2 game seconds
    // between pieces.
    slow.body = std::string(150, 's');
    slow.chunkSize = 5;
    slow.chunkDelay = std::chrono::milliseconds(20);
    server_.Route("/cfg", slow);
    Start(server_.url("/cfg"), R"(CGameUtils.DowloadGlobalCfg(url, "", {}, reply))");
    const double started = engine::Time::time();
    const double replied = RunUntilReply(20000, std::chrono::milliseconds(5));
    ASSERT_GE(replied, 0);
    EXPECT_EQ(Result(), slow.body);
    EXPECT_GT(replied - started, 20.0);
}

TEST_F(CAppRequestsTest, RoutinesNeedARunningHost) {
    app::CApp::Inst()->sceneObject().Destroy();
    EXPECT_EQ(app::CApp::Inst(), nullptr);
    EXPECT_THROW(Lua().DoString(R"(CGameUtils.GetServerTime("http://x", "", {}, reply))"),
                 lua::ScriptError);
}

}  // namespace
}  // namespace vantrel::test
