// Web requests against a loopback HTTP server, files on disk and entries of a zip archive.
#include "platform/engine/WebRequest.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

#include "EngineFixture.h"
#include "platform/engine/RequestGuard.h"
#include "platform/engine/Routine.h"
#include "support/FullListener.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"

namespace vantrel::engine::testing {
namespace {

using test::HttpResponse;
using test::HttpTestServer;

// Runs web requests against a loopback server, files on disk and zip entries, and checks what each
// request reports. A test registers its routes, calls Send, then runs engine frames until the
// request says it is done, and only then reads body, status and error text. Network transfers also
// need real time, so the waiting loops pair each frame with a short sleep, while local reads
// finish within one frame. The server belongs to the fixture object, which gtest builds anew for
// each test, so routes and recorded requests do not carry over.
class WebRequestTest : public EngineTest {
  protected:
    // Runs frames until the requests are done (at most a few seconds of real time).
    static void FinishOf(const std::vector<std::shared_ptr<WebRequest>>& requests) {
        // Captures by reference, so each call looks at the current state. An empty list counts as
        // done and runs no frame.
        const auto allDone = [&] {
            return std::all_of(requests.begin(), requests.end(),
                               [](const auto& r) { return r->isDone(); });
        };
        // The sleep gives the transfers real time; frames alone could use up all 5000 rounds
        // before a reply arrives. The cap ends the wait for a request that never finishes.
        for (int i = 0; i < 5000 && !allDone(); ++i) {
            Frames(1);
            ::usleep(1000);
        }
        // ASSERT leaves only this helper: the failure is recorded, but the calling test goes on
        // with its own checks.
        for (const auto& r : requests) {
            ASSERT_TRUE(r->isDone()) << r->url();
        }
    }
    // The braces build a one-element vector, which selects the overload above instead of calling
    // this one again.
    static void FinishOf(const std::shared_ptr<WebRequest>& r) { FinishOf(std::vector{r}); }
    HttpTestServer server;
};

TEST_F(WebRequestTest, GetReturnsTheBody) {
    HttpResponse ok;
    // The explicit length, 6 + 1 + 4 = 11, keeps the NUL and what follows it; built from the
    // literal alone, the string would end after "binary".
    ok.body = std::string("binary\0body", 11);
    ok.headers["X-Version"] = "7";
    // The route is registered without the query string, yet must answer the request for
    // /files.txt?v=1.
    server.Route("/files.txt", ok);
    auto r = WebRequest::Get(server.url("/files.txt?v=1"));
    r->SetRequestHeader("X-Client", "vantrel");
    r->Send();
    // No frame has run since Send, so the request must still be pending, however fast the loopback
    // server is.
    EXPECT_FALSE(r->isDone());
    FinishOf(r);
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->text(), ok.body);
    EXPECT_FLOAT_EQ(r->progress(), 1.0f);
    // The header was set as X-Version, so this lookup must ignore case.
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
    // at() throws when no request arrived, so the test fails instead of reading past the end.
    const auto req = server.requests().at(0);
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.body, R"({"uid":5})");
    // The test sets no content type itself; Post has to supply this one.
    EXPECT_EQ(req.headers.at("content-type"), "application/json");
}

TEST_F(WebRequestTest, FailuresCarryAClearErrorText) {
    server.Route("/boom", HttpResponse{500, "oops"});
    HttpResponse cut;
    cut.body = std::string(1000, 'a');
    // The reply breaks off after 10 of 1000 bytes, when the status line has already arrived. The
    // request therefore ends with status 200 and an error, so the status alone does not tell
    // success.
    cut.truncateAfter = 10;
    server.Route("/cut", cut);
    HttpResponse toFile{302, ""};
    toFile.headers["Location"] = "file:///etc/hostname";
    server.Route("/to-file", toFile);
    struct Case {
        std::string url;
        std::string error;  // part of the error text
        long status;
    };
    // Status 0 means that no HTTP response was received: the refused connection and the ftp URL.
    // The blocked redirect keeps its own 302, because the target is never fetched.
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
    // Four chunks of 1000 bytes give progress steps of 0.25, 0.5, 0.75 and 1.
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
        // Stores a value only when it differs from the last one, so frames without new data add
        // nothing.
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
    // Three partial values are possible, but two chunks may land in the same frame, so two are
    // enough.
    EXPECT_GE(partial, 2);
}

TEST_F(WebRequestTest, DisposeAbortsAStalledRequest) {
    HttpResponse stall;
    stall.body = std::string(100, 's');
    stall.stallAfter = 10;
    server.Route("/stall", stall);
    auto r = WebRequest::Get(server.url("/stall"));
    r->Send();
    // Waits for the ten bytes, not for isDone, since a stalled request would not finish by itself
    // here.
    for (int i = 0; i < 2000 && r->downloadedBytes() < 10; ++i) {
        Frames(1);
        ::usleep(1000);
    }
    EXPECT_EQ(r->downloadedBytes(), 10u);
    EXPECT_FALSE(r->isDone());
    // 10 of the 100 announced bytes have arrived.
    EXPECT_NEAR(r->progress(), 0.1f, 1e-6f);
    r->Dispose();
    // Dispose takes effect at once, with no frame in between, and discards the ten bytes received.
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), "Request aborted");
    EXPECT_TRUE(r->bytes().empty());
    server.ReleaseStalls();
}

TEST_F(WebRequestTest, StalledAndTricklingTransfersFailOnTheLowSpeedLimit) {
    WebLimits limits;
    limits.lowSpeedBytesPerSecond = 100;
    limits.lowSpeedSeconds = 1;
    // Set before the requests are created, so that all three run under the limit.
    WebRequest::SetDefaultLimits(limits);
    HttpResponse stall;
    stall.body = std::string(1000, 's');
    stall.stallAfter = 10;
    server.Route("/stall", stall);
    HttpResponse trickle;  // a byte every 0.2 s
    trickle.body = std::string(1000, 't');
    // One byte every 200 ms is 5 bytes per second, below the limit of 100, so a transfer that
    // still moves must fail too. The whole body would take 200 seconds.
    trickle.chunkSize = 1;
    trickle.chunkDelay = std::chrono::milliseconds(200);
    server.Route("/trickle", trickle);
    server.Route("/silent", {.silent = true});
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (const char* path : {"/stall", "/trickle", "/silent"}) {
        requests.push_back(WebRequest::Get(server.url(path)));
        requests.back()->Send();
    }
    // The three requests run side by side, so the test waits for the limit about once, not three
    // times.
    FinishOf(requests);
    for (const auto& r : requests) {
        SCOPED_TRACE(r->url());
        EXPECT_NE(r->error().find("Operation too slow"), std::string::npos) << r->error();
    }
    EXPECT_EQ(requests[0]->downloadedBytes(), 10U);  // what arrived is kept
    server.ReleaseStalls();
    // The default limits are shared by all requests. Reset has to restore them, or the one-second
    // limit would stay in force for later requests.
    Engine::Instance().Reset();
    EXPECT_EQ(WebRequest::defaultLimits().lowSpeedSeconds, WebLimits{}.lowSpeedSeconds);
}

TEST_F(WebRequestTest, UnansweredConnectGivesUpAfterTheConnectTimeout) {
    const test::FullListener unanswered;
    auto r = WebRequest::Get(unanswered.url("/x"));
    r->SetConnectTimeout(1);
    r->Send();
    FinishOf(r);
    // libcurl words it "Connection timeout after 1000 ms" or "Timeout was reached", depending
    // on the moment the limit strikes.
    std::string error = r->error();
    // Lower case lets one search match both wordings. The cast to unsigned char matters because
    // tolower is undefined for negative char values.
    std::transform(error.begin(), error.end(), error.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_NE(error.find("timeout"), std::string::npos) << r->error();
    EXPECT_EQ(r->responseCode(), 0);
}

TEST_F(WebRequestTest, ByteCapAbortsBodiesThatWouldExceedIt) {
    constexpr std::uint64_t kCap = 100'000;
    HttpResponse endless;
    endless.body = std::string(4096, 'e');
    endless.endless = true;
    server.Route("/endless", endless);
    HttpResponse announced;  // announces more, then sends nothing
    announced.body = std::string(kCap + 1, 'a');
    // No body byte is sent, so this request can fail only on the announced length, 100001 bytes,
    // one over the cap.
    announced.stallAfter = 0;
    server.Route("/announced", announced);
    // A body of exactly the cap must pass: the limit is inclusive.
    server.Route("/exact", {200, std::string(kCap, 'x')});
    HttpResponse moved{302, std::string(kCap + 500, 'm')};  // a redirect's own body is skipped
    moved.headers["Location"] = "/exact";
    server.Route("/moved", moved);
    struct Case {
        std::string path;
        std::string error;
        std::uint64_t bytes;
    };
    // Compared in full below, so the number in the text has to change together with kCap.
    const std::string tooLarge = "response body exceeds the size limit of 100000 bytes";
    const std::vector<Case> cases = {
        {"/endless", tooLarge, 0},
        {"/announced", tooLarge, 0},
        {"/exact", "", kCap},
        {"/moved", "", kCap},
    };
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (const Case& c : cases) {
        requests.push_back(WebRequest::Get(server.url(c.path)));
        requests.back()->SetMaxBytes(kCap);
        requests.back()->Send();
    }
    FinishOf(requests);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_EQ(requests[i]->error(), cases[i].error);
        EXPECT_EQ(requests[i]->exceededMaxBytes(), !cases[i].error.empty());
        // For a successful body the count must be exact. For an aborted one it depends on how much
        // arrived before the abort, so only the upper bound is checked.
        if (cases[i].error.empty()) {
            EXPECT_EQ(requests[i]->downloadedBytes(), cases[i].bytes);
        } else {
            EXPECT_LE(requests[i]->downloadedBytes(), kCap);
        }
    }
    server.ReleaseStalls();
}

TEST_F(WebRequestTest, GuardCancelsTheRequestOfAStoppedRoutine) {
    server.Route("/silent", {.silent = true});
    struct Waiter : Component {
        std::string url;
        // A second owner of the request, so the test can still read its error after the routine
        // and its guard are gone.
        std::shared_ptr<WebRequest> seen;
        void Start() override { StartRoutine(Run()); }
        Routine Run() {
            // The guard is a local of the coroutine, so stopping the routine destroys it along
            // with the coroutine's frame, and that cancels the request.
            const RequestGuard guard{WebRequest::Get(url)};
            seen = guard.request();
            seen->Send();
            co_await WaitFor(seen);
        }
    };
    const std::vector<std::pair<const char*, std::function<void(Waiter&)>>> stops = {
        {"object deactivated", [](Waiter& w) { w.sceneObject().SetActive(false); }},
        {"component disabled", [](Waiter& w) { w.SetEnabled(false); }},
        {"object destroyed", [](Waiter& w) { w.sceneObject().Destroy(); }},
    };
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        auto waiter = SceneObject::Create("waiter")->AddComponent<Waiter>();
        waiter->url = server.url("/silent");
        // Start runs in a frame and not inside AddComponent, which is why url can still be set
        // after the component is added.
        Frames(2);
        ASSERT_TRUE(waiter->seen);
        // The count covers all requests, so each round relies on the one before it having ended at
        // zero.
        EXPECT_EQ(WebRequest::activeCount(), 1U);
        stop(*waiter);
        Frames(1);
        EXPECT_EQ(WebRequest::activeCount(), 0U);
        EXPECT_EQ(waiter->seen->error(), "Request aborted");
    }
    server.ReleaseStalls();
}

TEST_F(WebRequestTest, RoutineWaitsForTheRequest) {
    server.Route("/cfg", HttpResponse{200, "cfg"});
    struct Fetch : Component {
        std::string url;
        std::string got;
        void Start() override { StartRoutine(Run()); }
        Routine Run() {
            auto r = WebRequest::Get(url);
            r->Send();
            co_await WaitFor(r);
            got = r->text();
        }
    };
    auto f = SceneObject::Create("loader")->AddComponent<Fetch>();
    f->url = server.url("/cfg");
    // Waits for the text the routine stores, not for the request, so the loop ends only once the
    // routine has resumed after co_await.
    for (int i = 0; i < 5000 && f->got.empty(); ++i) {
        Frames(1);
        ::usleep(1000);
    }
    EXPECT_EQ(f->got, "cfg");
}

class LocalRequestTest : public WebRequestTest {
  protected:
    void SetUp() override {
        WebRequestTest::SetUp();
        dir_.Write("plain.txt", "on disk");
        archive_ = (dir_ / "game.apk").string();
        int err = 0;
        zip_t* z = zip_open(archive_.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        // zip_source_buffer does not copy the data, and libzip reads it only in zip_close, so the
        // array must live until then. The size leaves out the terminating NUL: 8 - 1 = 7 bytes.
        static const char kText[] = "1.0.0.3";
        zip_source_t* src = zip_source_buffer(z, kText, sizeof kText - 1, 0);
        zip_file_add(z, "assets/version.txt", src, ZIP_FL_OVERWRITE);
        // The archive is written to disk here; until this call the added entry is only pending.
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
    // In a jar URL "!/" separates the archive path from the entry name. The last case has no
    // separator and is refused as malformed, although its archive exists.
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
        // A single frame without a sleep is enough, since no network is involved.
        Frames(1);
        ASSERT_TRUE(r->isDone());
        // Checked for failures as well, where the text must stay empty.
        EXPECT_EQ(r->text(), c.text);
        if (c.error.empty()) {
            EXPECT_EQ(r->error(), "");
        } else {
            EXPECT_NE(r->error().find(c.error), std::string::npos) << r->error();
        }
    }
}

TEST_F(LocalRequestTest, DefaultByteCapHoldsForFilesAndArchiveEntries) {
    WebLimits limits;
    limits.maxBytes = 6;  // both files hold 7 bytes
    WebRequest::SetDefaultLimits(limits);
    const std::string file = (dir_ / "plain.txt").string();
    struct Case {
        std::string url;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"file://" + file, "file " + file + " exceeds the size limit of 6 bytes"},
        {"jar:file://" + archive_ + "!/assets/version.txt",
         "archive entry assets/version.txt exceeds the size limit of 6 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto capped = WebRequest::Get(c.url);
        auto raised = WebRequest::Get(c.url);
        // The request's own limit overrides the default of 6, and 7 bytes against a limit of 7
        // must pass.
        raised->SetMaxBytes(7);
        capped->Send();
        raised->Send();
        Frames(1);
        EXPECT_EQ(capped->error(), c.error);
        EXPECT_TRUE(capped->exceededMaxBytes());
        // Content over the limit is dropped entirely, not cut to the first 6 bytes.
        EXPECT_TRUE(capped->bytes().empty());
        EXPECT_EQ(raised->error(), "");
        EXPECT_EQ(raised->bytes().size(), 7U);
    }
}

}  // namespace
}  // namespace vantrel::engine::testing
