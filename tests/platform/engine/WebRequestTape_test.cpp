// HTTP requests and reads of files outside the run on its tape: a replay gets the recorded reply
// (status, headers, body, error) in the frame the recorded run got it, with the server and the
// file gone.
#include <gtest/gtest.h>

#include <thread>

#include "EngineFixture.h"
#include "platform/engine/RunTape.h"
#include "platform/engine/WebRequest.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"

namespace vantrel::engine {
namespace {

using vantrel::test::HttpResponse;
using vantrel::test::HttpTestServer;
using vantrel::test::TempDir;

struct Outcome {
    std::uint64_t doneFrame = 0;
    long code = 0;
    std::string error;
    std::string body;
    std::string header;
    std::vector<float> progress;  // in each frame until done
};

class WebRequestTape : public testing::EngineTest {
  protected:
    // Sends GETs of `urls` at frame 0 and runs frames until all are done.
    static std::vector<Outcome> Fetch(const std::vector<std::string>& urls) {
        std::vector<std::shared_ptr<WebRequest>> requests;
        for (const std::string& url : urls) {
            requests.push_back(WebRequest::Get(url));
            requests.back()->Send();
        }
        std::vector<Outcome> outcomes(urls.size());
        for (int frame = 0; frame < 5000; ++frame) {
            // Frames take a little real time, as they do in a run: transfers need it.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
            bool all = true;
            for (std::size_t i = 0; i < requests.size(); ++i) {
                const auto& r = *requests[i];
                if (outcomes[i].doneFrame != 0) {
                    continue;
                }
                outcomes[i].progress.push_back(r.progress());
                if (!r.isDone()) {
                    all = false;
                    continue;
                }
                outcomes[i] = {
                    Time::frameCount(),           r.responseCode(),    r.error(), r.text(),
                    r.GetResponseHeader("X-Tag"), outcomes[i].progress};
            }
            if (all) {
                break;
            }
        }
        return outcomes;
    }
};

TEST_F(WebRequestTape, ReplayGivesTheRecordedRepliesInTheirFrames) {
    const TempDir dir;
    std::vector<Outcome> recorded;
    {
        HttpTestServer server;
        server.Route("/ok", {200,
                             std::string(300 * 1024, 'x'),
                             {{"X-Tag", "first"}},
                             16 * 1024,
                             std::chrono::milliseconds(2)});
        server.Route("/missing", {404, "no such thing", {{"X-Tag", "gone"}}});
        RunTape tape(std::make_unique<TapeWriter>(dir / "web.tape"));
        const ActiveTape active(&tape);
        dir.Write("outside.txt", "read from outside the run");
        recorded = Fetch(
            {server.url("/ok"), server.url("/missing"), "file://" + (dir / "outside.txt").string(),
             "http://127.0.0.1:" + std::to_string(HttpTestServer::UnusedPort()) + "/refused"});
        tape.Close();
    }
    ASSERT_EQ(recorded[0].code, 200);
    ASSERT_EQ(recorded[1].error, "HTTP/1.1 404 Not Found");
    ASSERT_EQ(recorded[2].body, "read from outside the run");
    ASSERT_FALSE(recorded[3].error.empty());
    // The file is gone by the replay, as a content folder of a run may be.
    std::filesystem::remove(dir / "outside.txt");

    RestartEngine();
    RunTape tape(ReadTape(dir / "web.tape"));
    const ActiveTape active(&tape);
    const std::vector<Outcome> replayed =
        Fetch({"http://127.0.0.1:1/ok", "http://127.0.0.1:1/missing",
               "file://" + (dir / "outside.txt").string(), "http://127.0.0.1:1/x"});
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(replayed[i].doneFrame, recorded[i].doneFrame) << i;
        EXPECT_EQ(replayed[i].code, recorded[i].code) << i;
        EXPECT_EQ(replayed[i].error, recorded[i].error) << i;
        EXPECT_TRUE(replayed[i].body == recorded[i].body) << i;
        EXPECT_EQ(replayed[i].header, recorded[i].header) << i;
        EXPECT_TRUE(replayed[i].progress == recorded[i].progress) << i;
    }
}

}  // namespace
}  // namespace vantrel::engine
