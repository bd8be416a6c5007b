// Web requests for the scripts: GET without a body, POST of the UTF-8 body with the headers,
// the scripts polling the request, and a request disposed while it runs or twice.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "UtilFixture.h"
#include "support/HttpTestServer.h"

namespace vantrel::test {
namespace {

class WebTest : public UtilFixture {
  protected:
    /// Runs frames until the script's request `req` is done (at most 5 s of real time).
    void FramesUntilDone() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        Run("ready = req.isDone");
        while (!lua_.GetGlobal("ready").AsBool() && std::chrono::steady_clock::now() < end) {
            engine::Engine::Instance().RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Run("ready = req.isDone");
        }
        ASSERT_TRUE(lua_.GetGlobal("ready").AsBool());
    }
    HttpTestServer server_;
};

TEST_F(WebTest, GetWithoutBodyAndPostWithTheBodyAndHeaders) {
    server_.Route("/cfg", {200, "reply \xE4\xB8\xAD", {}});
    lua_.SetGlobal("URL", server_.url("/cfg"));
    Run(R"(req = CGameUtils.GetWWW(URL, "", {["X-Game"] = "1"}))");
    FramesUntilDone();
    Run(R"(assert(req.error == "" and req.text == "reply \228\184\173" and req.responseCode == 200))");
    Run(R"(req = CGameUtils.GetWWW(URL, '{"k":"\228\184\173"}', {["X-Game"] = "2"}))");
    FramesUntilDone();
    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(requests[0].headers.at("x-game"), "1");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].body, "{\"k\":\"\xE4\xB8\xAD\"}");
    EXPECT_EQ(requests[1].headers.at("x-game"), "2");
}

TEST_F(WebTest, MisuseOfARequestIsHarmless) {
    server_.Route("/slow", {200, "late", {}, 0, std::chrono::milliseconds{0}, -1, -1, false, true});
    lua_.SetGlobal("URL", server_.url("/slow"));
    Run(R"(
        req = CGameUtils.GetWWW(URL, "", {})
        req:Dispose()
        req:Dispose()
        assert(req.isDone and req.error ~= "" and req.text == "")
    )");
    engine::Engine::Instance().RunFrames(2);
    EXPECT_NE(ErrorOf("CGameUtils.GetWWW(URL, '', {a = {}})"), "") << "header values are text";
    EXPECT_NE(ErrorOf("CGameUtils.GetWWW(nil, '', {})"), "");
    Run(R"(assert(CGameUtils.GetWWW("nosuchscheme://x", "", {}) ~= nil))");
}

}  // namespace
}  // namespace vantrel::test
