// Web requests against a loopback HTTP server, files on disk and entries of a zip archive.
#include "platform/engine/WebRequest.h"

#include <unistd.h>
#include <zip.h>

#include <filesystem>

#include "EngineFixture.h"
#include "platform/engine/Routine.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"

namespace vantrel::engine::testing {
namespace {

using test::HttpResponse;
using test::HttpTestServer;

// Drives web requests through engine frames and checks the result, the error text and the status
// they end with. A request is created, given its headers, sent, and then advanced by running
// frames until isDone. The network tests talk to the fixture's loopback server, which is told
// beforehand what to answer on each path and records what it received. Server routes can also cut,
// slow down or stall a body, so failures and progress are repeatable. The derived fixture at the
// end covers file and archive URLs, which need no server and finish in one frame.
class WebRequestTest : public EngineTest {
  protected:
    // Runs frames until the request is done (at most a few seconds of real time).
    static void FinishOf(const std::shared_ptr<WebRequest>& r) {
        // The sleep gives the server real time to answer; with 5000 rounds of 1 ms the wait lasts
        // at least five seconds before it gives up.
        for (int i = 0; i < 5000 && !r->isDone(); ++i) {
            Frames(1);
            ::usleep(1000);
        }
        ASSERT_TRUE(r->isDone()) << r->url();
    }
    // googletest builds a new fixture for each test, so routes and recorded requests do not carry
    // over.
    HttpTestServer server;
};

TEST_F(WebRequestTest, GetReturnsTheBody) {
    HttpResponse ok;
    // The explicit length, 6 + 1 + 4 = 11, keeps the zero byte and what follows; without it the
    // string would end after "binary".
    ok.body = std::string("binary\0body", 11);
    ok.headers["X-Version"] = "7";
    server.Route("/files.txt", ok);
    auto r = WebRequest::Get(server.url("/files.txt?v=1"));
    r->SetRequestHeader("X-Client", "vantrel");
    r->Send();
    EXPECT_FALSE(r->isDone());
    FinishOf(r);
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->text(), ok.body);
    EXPECT_FLOAT_EQ(r->progress(), 1.0f);
    // The server sent "X-Version", so this lookup must not depend on the case of the name.
    EXPECT_EQ(r->GetResponseHeader("x-version"), "7");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].headers.at("x-client"), "vantrel");
}

TEST_F(WebRequestTest, PostSendsBodyAndContentType) {
    server.Route("/time", HttpResponse{200, "{\"t\":1}"});
    auto r = WebRequest::Post(server.url("/time"), R"({"uid":5})");
    r->Send();
    FinishOf(r);
    EXPECT_EQ(r->text(), "{\"t\":1}");
    const auto req = server.requests().at(0);
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.body, R"({"uid":5})");
    EXPECT_EQ(req.headers.at("content-type"), "application/json");
}

TEST_F(WebRequestTest, FailuresCarryAClearErrorText) {
    server.Route("/boom", HttpResponse{500, "oops"});
    HttpResponse cut;
    cut.body = std::string(1000, 'a');
    // The body stops after 10 of 1000 bytes. The status line has arrived by then, so the case
    // below expects status 200 together with an error.
    cut.truncateAfter = 10;
    server.Route("/cut", cut);
    HttpResponse toFile{302, ""};
    // A redirect from http to a local file must be refused; the status stays that of the redirect,
    // 302.
    toFile.headers["Location"] = "file:///etc/hostname";
    server.Route("/to-file", toFile);
    struct Case {
        std::string url;
        std::string error;  // part of the error text
        long status;
    };
    // Status 0 marks the cases where no HTTP response was received: a port nobody listens on and a
    // scheme that is turned down.
    const std::vector<Case> cases = {
        {server.url("/missing"), "HTTP/1.1 404 Not Found", 404},
        {server.url("/boom"), "HTTP/1.1 500 Internal Server Error", 500},
        {"http://127.0.0.1:" + std::to_string(HttpTestServer::UnusedPort()) + "/x",
         "Couldn't connect to server", 0},
        {server.url("/cut"), "transfer closed", 200},
        {server.url("/to-file"), "Protocol \"file\" not supported",
         302},  // no redirect off http(s)
        {"ftp://127.0.0.1/x", "unsupported URL: ftp://127.0.0.1/x", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = WebRequest::Get(c.url);
        r->Send();
        FinishOf(r);
        EXPECT_TRUE(r->hasError());
        EXPECT_NE(r->error().find(c.error), std::string::npos) << r->error();
        EXPECT_EQ(r->responseCode(), c.status);
    }
}

TEST_F(WebRequestTest, SlowBodyShowsRisingProgressWithoutBlockingFrames) {
    HttpResponse slow;
    slow.body = std::string(4000, 'z');
    // 4000 bytes in chunks of 1000 pass through progress 0.25, 0.5 and 0.75 before the end, and
    // the delay leaves time for frames to see them.
    slow.chunkSize = 1000;
    slow.chunkDelay = std::chrono::milliseconds(30);
    server.Route("/big", slow);
    auto r = WebRequest::Get(server.url("/big"));
    r->Send();
    std::vector<float> seen;
    int frames = 0;
    while (!r->isDone() && frames < 5000) {
        Frames(1);
        ++frames;
        // Only changes are recorded, so each entry is a separate step and the count of partial
        // values below is a count of steps seen.
        if (seen.empty() || seen.back() != r->progress()) {
            seen.push_back(r->progress());
        }
        ::usleep(1000);
    }
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->bytes().size(), 4000u);
    EXPECT_GT(frames, 4);  // frames kept running while the body arrived
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    const auto partial =
        std::count_if(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 1.0f; });
    // Asks for two of the three possible steps, so one may slip by between two frames.
    EXPECT_GE(partial, 2);
}

TEST_F(WebRequestTest, DisposeAbortsAStalledRequest) {
    HttpResponse stall;
    stall.body = std::string(100, 's');
    stall.stallAfter = 10;
    server.Route("/stall", stall);
    auto r = WebRequest::Get(server.url("/stall"));
    r->Send();
    // Waits for the bytes and not for isDone, because a stalled request does not finish by itself.
    for (int i = 0; i < 2000 && r->downloadedBytes() < 10; ++i) {
        Frames(1);
        ::usleep(1000);
    }
    EXPECT_EQ(r->downloadedBytes(), 10u);
    EXPECT_FALSE(r->isDone());
    // 10 of the 100 announced bytes have arrived.
    EXPECT_NEAR(r->progress(), 0.1f, 1e-6f);
    // Dispose takes effect at once, with no frame in between, and the 10 bytes already received
    // are dropped.
    r->Dispose();
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), "Request aborted");
    EXPECT_TRUE(r->bytes().empty());
    server.ReleaseStalls();
}

TEST_F(WebRequestTest, RoutineWaitsForTheRequest) {
    server.Route("/cfg", HttpResponse{200, "cfg"});
    struct Fetch : Component {
        std::string url;
        std::string got;
        void Start() override { StartRoutine(Run()); }
        Routine Run() {
            // r lives in the coroutine's frame, so the request is kept across the co_await and its
            // text can be read afterwards.
            auto r = WebRequest::Get(url);
            r->Send();
            co_await WaitFor(r);
            got = r->text();
        }
    };
    auto f = SceneObject::Create("loader")->AddComponent<Fetch>();
    // Start runs in a later frame and not inside AddComponent, so the URL set here is in time for
    // Run.
    f->url = server.url("/cfg");
    for (int i = 0; i < 5000 && f->got.empty(); ++i) {
        Frames(1);
        ::usleep(1000);
    }
    EXPECT_EQ(f->got, "cfg");
}

// Adds a plain file and a zip archive with one entry to the web fixture, so that file: and jar:
// URLs have something to read.
class LocalRequestTest : public WebRequestTest {
  protected:
    void SetUp() override {
        WebRequestTest::SetUp();
        dir_.Write("plain.txt", "on disk");
        archive_ = (dir_ / "game.apk").string();
        int err = 0;
        zip_t* z = zip_open(archive_.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        static const char kText[] = "1.0.0.3";
        // The size leaves out the terminating zero, so the entry holds exactly the 7 characters
        // expected below.
        zip_source_t* src = zip_source_buffer(z, kText, sizeof kText - 1, 0);
        zip_file_add(z, "assets/version.txt", src, ZIP_FL_OVERWRITE);
        zip_close(z);
    }
    vantrel::test::TempDir dir_{"web"};
    std::string archive_;
};

TEST_F(LocalRequestTest, ReadsFilesAndArchiveEntries) {
    struct Case {
        std::string url;
        std::string text;
        std::string error;  // part of the error text, "" for success
    };
    // In a jar URL, "!/" separates the archive's path from the entry's name. The last case lacks
    // it and is malformed, although the archive itself exists.
    const std::vector<Case> cases = {
        {"file://" + (dir_ / "plain.txt").string(), "on disk", ""},
        {"file://" + (dir_ / "nope.txt").string(), "", "file not found: "},
        {"jar:file://" + archive_ + "!/assets/version.txt", "1.0.0.3", ""},
        {"jar:file://" + archive_ + "!/assets/files.txt", "", "entry not found in archive"},
        {"jar:file://" + (dir_ / "none.apk").string() + "!/assets/a", "", "cannot open archive"},
        {"jar:file://" + archive_, "", "malformed archive URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = WebRequest::Get(c.url);
        r->Send();
        EXPECT_FALSE(r->isDone());  // finished by the next frame, like a network request
        Frames(1);
        ASSERT_TRUE(r->isDone());
        EXPECT_EQ(r->text(), c.text);
        // Success needs an exact comparison: searching for an empty string succeeds in any text
        // and would hide an error.
        if (c.error.empty()) {
            EXPECT_EQ(r->error(), "");
        } else {
            EXPECT_NE(r->error().find(c.error), std::string::npos) << r->error();
        }
    }
}

}  // namespace
}  // namespace vantrel::engine::testing
