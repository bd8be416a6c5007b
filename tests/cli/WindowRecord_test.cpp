// A run in a window, recorded: the window's mouse and keys written with --record-input play the
// same run again as an input script, and the recording of the run replays with no window.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "RunnerProcess.h"
#include "support/TempDir.h"
#include "support/XvfbServer.h"

namespace vantrel::cli {
namespace {

using vantrel::test::TempDir;

// Logs every touch, the back key and typed text, frame by frame.
constexpr const char* kMain = R"lua(
luaMain = {}
local frame = 0
function luaMain:update()
    frame = frame + 1
    for i = 0, Input.touchCount - 1 do
        local t = Input.GetTouch(i)
        print("t: " .. frame .. " finger " .. t.fingerId .. " phase " .. t.phase .. " at " ..
            t.position.x .. " " .. t.position.y)
    end
    if Input.GetKeyDown("Escape") then print("t: " .. frame .. " back key") end
    if Input.GetKeyDown("H") then print("t: " .. frame .. " key H") end
    if Input.inputString ~= "" then print("t: " .. frame .. " typed " .. Input.inputString) end
end
function luaMain:onApplicationQuit() print("t: quit after " .. frame .. " frames") end
)lua";

// Keeps the lines that the main script printed, recognised by the "[info] t: " prefix, and drops
// the runner's own output. The three runs use different options and paths, so their whole logs
// need not match, but these lines must. Each kept line ends with a newline, and a log without such
// lines gives an empty string.
std::string GameLines(const std::string& log) {
    std::istringstream in(log);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("[info] t: ")) {
            kept += line + "\n";
        }
    }
    return kept;
}

// Leaves the runner time to process frames between two X events. With a step of 0.05 s kept to
// real time, 300 ms is about six frames, so press, move and release fall into different frames and
// the script can see a separate move phase.
void Pause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

TEST(WindowRecord, WindowInputPlaysTheSameRunAgain) {
    const TempDir dir("window-record");
    dir.Write("package/StreamingAssets/lua/framework/luaMain.lua", kMain);
    const std::string package = (dir / "package").string();
    // Must be up before the runner is spawned, which needs a display for its window.
    vantrel::test::XvfbServer x;
    std::vector<std::string> args = {VANTREL_EXE,
                                     "run",
                                     package,
                                     "--dev",
                                     "--data",
                                     (dir / "window").string(),
                                     "--window",
                                     "--screen",
                                     "120x160",
                                     "--fixed-dt",
                                     "0.05",
                                     "--frames",
                                     "2000",
                                     "--record",
                                     (dir / "window.tape").string(),
                                     "--record-input",
                                     (dir / "input.txt").string(),
                                     "--log",
                                     (dir / "window.log").string()};
    // The pointers refer to the strings in args, so args must stay unchanged until the spawn. The
    // list ends with a null pointer, as posix_spawn requires.
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the child's standard error to a file, which the assertions below print when the run
    // fails.
    posix_spawn_file_actions_addopen(&actions, 2, (dir / "stderr.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // posix_spawn returns an error number directly, with 0 for success.
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    const auto window = x.FindWindow("vantrel");
    // Without a window the input is skipped but the test does not fail yet: the child still has to
    // be waited for. It then ends by itself after 2000 frames, which is 100 s of game time.
    if (window != 0) {
        Pause();
        x.MovePointer(window, 30, 40);
        x.Button(1, true);
        Pause();
        x.MovePointer(window, 60, 100);
        Pause();
        x.Button(1, false);
        Pause();
        x.Key("Escape");
        x.Key("h");
        Pause();
        // Closing the window ends the run well before the frame limit and is what puts the quit
        // line into the recorded script.
        x.Close(window);
    }
    // Waiting comes before every check, so no child is left behind when one fails, and the log,
    // script and tape are read only after the process has ended.
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_NE(window, 0UL) << dir.Read("stderr.txt");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << dir.Read("stderr.txt");

    const std::string played = GameLines(dir.Read("window.log"));
    // These checks make sure that the input really reached the game; otherwise the comparisons
    // below could pass on runs in which nothing happened.
    ASSERT_NE(played.find(" phase 1 at "), std::string::npos) << played;  // the finger moved
    ASSERT_NE(played.find(" back key"), std::string::npos) << played;
    ASSERT_NE(played.find(" key H"), std::string::npos) << played;
    const std::string script = dir.Read("input.txt");
    EXPECT_NE(script.find(" press "), std::string::npos) << script;
    EXPECT_NE(script.find(" quit\n"), std::string::npos) << script;

    // Plays the script without a window. Its lines name frames, not times, so the run may go
    // unpaced with --fps 0 while the same fixed step keeps game time equal. No frame limit is
    // given: the script's quit line ends the run.
    const auto again =
        test::RunVantrel({"run", package, "--dev", "--data", (dir / "again").string(), "--screen",
                          "120x160", "--fixed-dt", "0.05", "--fps", "0", "--input",
                          (dir / "input.txt").string(), "--log", (dir / "again.log").string()},
                         dir.path().string());
    ASSERT_EQ(again.status, 0) << again.output;
    // Equality covers frame numbers, touch positions and the final "quit after" line, so an input
    // that arrives one frame late fails the test.
    EXPECT_EQ(GameLines(dir.Read("again.log")), played) << script;

    // Neither screen size, step nor input script is passed here, so the tape has to supply what
    // the run needs to repeat itself.
    const auto replayed =
        test::RunVantrel({"run", package, "--replay", (dir / "window.tape").string(), "--data",
                          (dir / "replayed").string(), "--log", (dir / "replayed.log").string()},
                         dir.path().string());
    EXPECT_EQ(replayed.status, 0) << replayed.output;
    EXPECT_EQ(GameLines(dir.Read("replayed.log")), played);
}

}  // namespace
}  // namespace vantrel::cli
