// Record and replay through the runner: the example game recorded against its chat server and
// a content server, then replayed with both gone, writes the same journal, log and frames; a
// replay of changed scripts names them and where the runs part; a recording that is empty, cut
// short, foreign or of another version is refused before the game starts.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "RunnerProcess.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"
#include "support/ZipFile.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;
using test::RunVantrel;
using vantrel::test::HttpTestServer;
using vantrel::test::TempDir;

// Drives the runner as a separate process. `Record` plays the example once against two live
// servers and keeps its tape, journal, log and frames; `Play` runs a tape with the same kinds of
// output under another tag, so that the tests can compare the files pair by pair. Both use the
// same `data` path, which is why `Record` ends by moving that folder away. The last test needs no
// servers: it hands damaged tapes to `Play` and checks that nothing was started.
const fs::path kExamples = fs::path(VANTREL_SOURCE_DIR) / "examples";

/// The example's chat server on a free loopback port, while the object lives.
class ChatServer {
  public:
    // Starts the script with its standard output on a pipe and reads the line that says where it
    // listens; port 0 lets the system pick a free one. If the pipe, the spawn or the read fails,
    // `address_` stays empty.
    ChatServer() {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        // In the child, the pipe's write end becomes standard output (descriptor 1), and the read
        // end, which only the parent uses, is closed.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string script = (kExamples / "chat-server/chat_server.py").string();
        std::vector<std::string> args = {"python3", script, "--port", "0"};
        // `posix_spawnp` takes mutable `char*` pointers ended by a null one. They point into
        // `args`, which must not change or go away before the call.
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ) != 0) {
            // The pid is unspecified after a failed spawn, so it is set back to 0, which the
            // destructor takes as nothing to stop.
            pid_ = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // `fgets` waits for the server's line. If the child ends without printing, it returns null
        // at end of file, which can happen only because the parent has closed its own write end
        // above.
        if (FILE* out = ::fdopen(fds[0], "r")) {
            char line[256] = {};
            if (std::fgets(line, sizeof line, out) != nullptr) {
                address_ = std::string(line);
                // Cuts the line end, then the leading words: `listening on HOST:4000\n` becomes
                // `HOST:4000`. For a line of nothing but line ends, `npos + 1` wraps to 0 and the
                // whole text is erased.
                address_.erase(address_.find_last_not_of("\r\n") + 1);
                address_.erase(0, std::string("listening on ").size());
            }
            std::fclose(out);
        }
    }
    // Waiting after the signal reaps the child and makes sure that the server is gone before the
    // destructor returns.
    ~ChatServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // A copy would signal and wait for the same child a second time.
    ChatServer(const ChatServer&) = delete;
    ChatServer& operator=(const ChatServer&) = delete;

    /// @brief "HOST:PORT", empty when the server did not start.
    const std::string& address() const { return address_; }

  private:
    // 0 means no child. It must not reach `kill`, which would then signal the test's whole process
    // group.
    pid_t pid_ = 0;
    std::string address_;
};

// Sorted because a directory is listed in no fixed order, while the tests compare these lists
// element by element.
std::vector<std::string> FilesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Replay : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy(kExamples / "hello/package", dir / "package", fs::copy_options::recursive);
        BuildApk();
    }

    /// The package folder as an installed phone package, which checks for a hot update.
    void BuildApk() {
        // Reads the folder afresh on each call, so a test can edit a script and build the archive
        // again. `package/StreamingAssets/lua/a.lua` would be stored as `assets/lua/a.lua`, and
        // the metadata file stays at the root.
        std::map<std::string, std::string> entries;
        entries["vantrel-app.json"] = dir.Read("package/vantrel-app.json");
        const fs::path assets = dir / "package/StreamingAssets";
        for (const auto& entry : fs::recursive_directory_iterator(assets)) {
            if (entry.is_regular_file()) {
                entries["assets/" + fs::relative(entry.path(), assets).generic_string()] =
                    dir.Read(entry.path());
            }
        }
        vantrel::test::WriteZip((dir / "hello.apk").string(), entries);
    }

    /// Records the example against a chat server and a content server that it updates from.
    void Record() {
        // Both servers are locals of this method and stop when it returns, so a replay that
        // follows finds neither of them.
        ChatServer chat;
        if (chat.address().empty()) {
            GTEST_SKIP() << "no python3 for the chat server";
        }
        HttpTestServer content;
        fs::create_directories(dir / "content");
        fs::copy(dir / "package/StreamingAssets", dir / "content/res", fs::copy_options::recursive);
        // Lays the example's newer content over the copied resources. Without
        // `overwrite_existing`, a file present in both trees would make the copy throw.
        fs::copy(kExamples / "hello-content/res", dir / "content/res",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // A copied list or version would describe the resources as they were before the overlay.
        // The manifest command below writes new ones, with the version that the log is checked for
        // later.
        fs::remove(dir / "content/res/files.txt");
        fs::remove(dir / "content/res/version.txt");
        ASSERT_EQ(RunVantrel({"manifest", (dir / "content/res").string(), "--version", "1.0.0.2",
                              "--control", (dir / "content/update_control.txt").string(), "--url",
                              content.url("/content/res"), "--page", "https://example.invalid/"},
                             dir.path().string())
                      .status,
                  0);
        // The folder must be served before the run below asks for the control file.
        content.Mount("/content", (dir / "content").string());
        // The server's port is known only now, so the native configuration that hands its address
        // to the game is written here.
        dir.Write("native.json", R"({ "java": { "methods": { "*.GetGameServer": { "returns": ")" +
                                     chat.address() + R"(" } } } })");
        // 400 frames of 0.05 s make 20 s of game time. `--every 25` captures frames 0, 25 and so
        // on up to 375, which is 16 pictures; `Play` has to pass the same value for the frame
        // lists to match.
        const auto recorded =
            RunVantrel({"run",          (dir / "hello.apk").string(),
                        "--data",       (dir / "data").string(),
                        "--update-url", content.url("/content/update_control.txt"),
                        "--native",     (dir / "native.json").string(),
                        "--fixed-dt",   "0.05",
                        "--fps",        "0",
                        "--frames",     "400",
                        "--record",     (dir / "run.tape").string(),
                        "--journal",    (dir / "recorded.jsonl").string(),
                        "--log",        (dir / "recorded.log").string(),
                        "--capture",    (dir / "recorded-frames").string(),
                        "--every",      "25"},
                       dir.path().string());
        ASSERT_EQ(recorded.status, 0) << recorded.output;
        const std::string log = dir.Read("recorded.log");
        ASSERT_NE(log.find("hello: echo 'hello, server' 42"), std::string::npos) << log;
        ASSERT_NE(log.find("hello: resource version 1.0.0.2"), std::string::npos) << log;
        // The replay gets the data folder's path of the recorded run, as it was at the start.
        fs::rename(dir / "data", dir / "data-after-recording");
    }

    // Passes outputs and the data folder but no set-up such as `--fixed-dt` or `--native`, which
    // the tape supplies. `tag` keeps the files of this run apart from the recorded ones.
    test::RunnerOutcome Play(const std::string& tape, const std::string& tag) {
        return RunVantrel({"run", (dir / "hello.apk").string(), "--replay", tape, "--data",
                           (dir / "data").string(), "--journal", (dir / (tag + ".jsonl")).string(),
                           "--log", (dir / (tag + ".log")).string(), "--capture",
                           (dir / (tag + "-frames")).string(), "--every", "25"},
                          dir.path().string());
    }

    TempDir dir{"replay"};
};

TEST_F(Replay, WithoutTheServersGivesTheSameJournalLogAndFrames) {
    Record();
    // A skip or a failed assertion inside `Record` returns only from `Record`, so the test has to
    // stop itself before it uses files that may not exist.
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    const auto replayed = Play((dir / "run.tape").string(), "replayed");
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    // Whole files are compared, so a clock time or any other value that changes from run to run
    // would fail here.
    EXPECT_EQ(dir.Read("replayed.log"), dir.Read("recorded.log"));
    EXPECT_EQ(dir.Read("replayed.jsonl"), dir.Read("recorded.jsonl"));
    const std::vector<std::string> frames = FilesIn(dir / "recorded-frames");
    // With no frames at all, the two lists would be equal and the loop would compare nothing.
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(FilesIn(dir / "replayed-frames"), frames);
    for (const std::string& frame : frames) {
        // `EXPECT_EQ` would print the bytes of both pictures on a mismatch; this form reports just
        // the frame's name.
        EXPECT_TRUE(dir.Read("replayed-frames/" + frame) == dir.Read("recorded-frames/" + frame))
            << frame;
    }
}

TEST_F(Replay, OfAChangedScriptNamesItAndWhereTheRunsPart) {
    Record();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    const fs::path main = dir / "package/StreamingAssets/lua/framework/luaMain.lua";
    std::string text = dir.Read(main);
    const std::string line = R"~(print("hello: luaMain:start()"))~";
    // Stops the test if the example's script no longer has this exact line; `replace` at `npos`
    // would throw.
    ASSERT_NE(text.find(line), std::string::npos);
    text.replace(text.find(line), line.size(), R"~(print("hello: luaMain:start() again"))~");
    dir.Write(main, text);
    // The runner plays the archive, not the folder, so the edit counts only once the archive is
    // built again.
    BuildApk();
    const auto replayed = Play((dir / "run.tape").string(), "changed");
    // Status 1 and not 2: a changed package is still played and the difference reported, whereas
    // an unusable recording is refused.
    EXPECT_EQ(replayed.status, 1) << replayed.output;
    EXPECT_NE(replayed.output.find("vantrel run: --replay: the package's files differ from the "
                                   "recorded run's: lua/framework/luaMain.lua\n"),
              std::string::npos)
        << replayed.output;
    EXPECT_NE(replayed.output.find("the runs part at frame "), std::string::npos);
    EXPECT_NE(replayed.output.find("the recorded run logged '[info] hello: luaMain:start()', the "
                                   "replay '[info] hello: luaMain:start() again'"),
              std::string::npos)
        << replayed.output;
}

// A recording that is no whole one never starts the game: no data folder, no log.
TEST_F(Replay, RefusesAnUnusableRecordingBeforeTheGameStarts) {
    dir.Write("empty.tape", "");
    dir.Write("foreign.tape", "{\"not\": \"a recording\"}\n");
    dir.Write("newer.tape", "vantrel-replay 99\n...");
    // The start of a real recording, cut short.
    ASSERT_EQ(RunVantrel({"run", (dir / "hello.apk").string(), "--data", (dir / "rec").string(),
                          "--no-update", "--fixed-dt", "0.05", "--fps", "0", "--frames", "20",
                          "--record", (dir / "whole.tape").string()},
                         dir.path().string())
                  .status,
              0);
    const std::string whole = dir.Read("whole.tape");
    // Losing the last 8 bytes leaves the beginning intact, so the damage shows only if the tape is
    // checked through to its end before the game starts.
    dir.Write("cut.tape", whole.substr(0, whole.size() - 8));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty.tape", "empty"},
        {"foreign.tape", "not a vantrel recording"},
        {"newer.tape", "format version 99, this host reads version 1"},
        {"cut.tape", "truncated"},
    };
    for (const auto& [file, reason] : cases) {
        const auto outcome = Play((dir / file).string(), "refused");
        EXPECT_EQ(outcome.status, 2) << file;
        EXPECT_NE(outcome.output.find("vantrel run: cannot replay '" + (dir / file).string() +
                                      "': " + reason),
                  std::string::npos)
            << outcome.output;
        // The cases share the `data` path and the `refused` tag, so whatever one of them leaves
        // behind shows up here. The real recording above used `rec` to keep `data` free.
        EXPECT_FALSE(fs::exists(dir / "data")) << file;
        EXPECT_FALSE(fs::exists(dir / "refused.log")) << file;
    }
}

}  // namespace
}  // namespace vantrel::cli
