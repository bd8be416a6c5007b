// What the runner refuses before a run starts: packages and files it cannot use.
#include "cli/RunCommand.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>

#include "cli/FrameOutput.h"
#include "cli/Package.h"
#include "cli/RunnerProcess.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Texture.h"
#include "support/TempDir.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

// Calls the run command inside the test process and checks what it refuses with status 2 and what
// a successful run leaves on disk. `SetUp` makes a minimal package, an empty `StreamingAssets`
// folder; the tests add files with `Write` and then call `Run`, which clears both captured streams
// so that the checks see the latest run alone. The test that loses its capture folder starts the
// runner as a process of its own, because a process starts the scripts only once.
class RunCommandTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(dir_ / "pkg" / "StreamingAssets"); }

    // `path` is relative to the temporary folder, and its parent must exist, since the stream
    // creates no folders. Binary mode keeps the bytes as given, which the hand-made archive needs.
    void Write(const fs::path& path, const std::string& text) {
        std::ofstream(dir_ / path, std::ios::binary) << text;
    }

    /// Runs `vantrel run` and returns its status; `err_` holds what it reported.
    int Run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return RunCommand(args, out_, err_);
    }

    /// The phases that the lines "stats: PHASE median X ms p99 Y ms" of the output name.
    std::vector<std::string> StatsPhases() const {
        // Built once for all calls. `(.+)` lets a phase name contain spaces, as in `UI rebuild`,
        // and both times must have exactly two decimals.
        static const std::regex line(R"(stats: (.+) median \d+\.\d\d ms p99 \d+\.\d\d ms)");
        std::vector<std::string> phases;
        std::istringstream in(out_.str());
        for (std::string text; std::getline(in, text);) {
            std::smatch m;
            if (std::regex_match(text, m, line)) {
                phases.push_back(m[1]);
            } else {
                // Any other line on the output stream fails the test, so a run without `--stats`
                // has to print nothing there.
                ADD_FAILURE() << "not a statistics line: " << text;
            }
        }
        return phases;
    }

    vantrel::test::TempDir dir_{"cli"};
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(RunCommandTest, RefusesWhatItCannotUse) {
    Write("pkg.txt", "not a package");
    Write("broken.zip", "not a zip");
    Write("bad-input.txt", "frame 1 key Hyper\n");
    Write("bad-native.json", "[1, 2]");
    // An empty archive: only the end-of-central-directory record.
    Write("empty.apk", std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    // One byte over the limit of 16777216 (16 * 1024 * 1024), so this is the smallest file that is
    // refused for its size.
    Write("huge-input.txt", std::string(16 * 1024 * 1024 + 1, '#'));
    // The brackets balance, so the JSON is well formed and only its depth of 100000, against a
    // limit of 64, can be refused. A parser that recursed once per level without a limit could run
    // out of stack.
    const std::string deep(100000, '[');
    Write("deep-native.json", R"({"vendor": )" + deep + std::string(100000, ']') + "}");
    fs::create_directories(dir_ / "bare");
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. The runner
    // has to notice that it is no regular file without that wait, or the test hangs.
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string pkg = (dir_ / "pkg").string();
    const std::string apk = (dir_ / "empty.apk").string();
    // Each row pairs a command line with a text that must occur somewhere in the error, not with
    // the whole message. In the rows that need a folder at or below `pkg.txt`, creating it fails
    // because a plain file stands there.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "vantrel run: unknown option '--bogus'"},
        {{(dir_ / "absent").string()}, "does not exist"},
        {{(dir_ / "pkg.txt").string()}, "neither a directory nor an .apk/.zip"},
        {{(dir_ / "broken.zip").string()}, "cannot open package archive"},
        {{pkg, "--input", (dir_ / "absent.txt").string()},
         "cannot read input script '" + (dir_ / "absent.txt").string() +
             "': No such file or directory"},
        {{pkg, "--input", fifo}, "cannot read input script '" + fifo + "': not a regular file"},
        {{pkg, "--input", pkg}, "': not a regular file"},
        {{pkg, "--input", (dir_ / "huge-input.txt").string()}, "': larger than 16777216 bytes"},
        {{pkg, "--native", fifo},
         "cannot read native configuration '" + fifo + "': not a regular file"},
        {{pkg, "--native", (dir_ / "deep-native.json").string()},
         "deep-native.json': arrays and objects nested deeper than 64"},
        {{pkg, "--input", (dir_ / "bad-input.txt").string()},
         "input " + (dir_ / "bad-input.txt").string() + ":1: unknown key 'Hyper'"},
        {{pkg, "--native", (dir_ / "bad-native.json").string()}, "expected an object"},
        {{pkg, "--data", (dir_ / "pkg.txt").string()}, "cannot create the data directory"},
        {{pkg, "--data", (dir_ / "d").string(), "--language", "Klingon"}, "unknown language"},
        {{pkg, "--data", (dir_ / "d").string(), "--screenshot", pkg}, "'" + pkg + "' is a folder"},
        {{pkg, "--data", (dir_ / "d").string(), "--screenshot", (dir_ / "pkg.txt/s.png").string()},
         "cannot create the screenshot folder"},
        {{pkg, "--data", (dir_ / "d").string(), "--capture", (dir_ / "pkg.txt").string()},
         "cannot create the capture folder"},
        {{(dir_ / "bare").string()}, "has no StreamingAssets/ folder"},
        {{pkg, "--platform", "ios"}, "has no Raw/ folder"},
        {{pkg, "--platform", "android"}, "--platform android needs an .apk/.zip package"},
        {{apk, "--platform", "desktop"}, "runs as --platform android, not desktop"},
        {{apk, "--dev"}, "option --dev: needs a package directory"},
    };
    for (const auto& [args, message] : cases) {
        EXPECT_EQ(Run(args), 2) << ::testing::PrintToString(args);
        EXPECT_NE(err_.str().find(message), std::string::npos) << err_.str();
    }
}

/// Sets (or, with nullptr, unsets) an environment variable for one scope.
class ScopedEnv {
  public:
    // Copies the old value, because the pointer from `getenv` may become invalid once the
    // environment changes. A variable that was not set leaves `old_` empty, which is different
    // from one set to an empty string.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that did not exist before is removed again; setting it to an empty string would
    // not restore the earlier state.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    // A copy would restore the variable twice, the first time too early.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(RunCommandTest, AWindowThatCannotOpenRefusesTheRun) {
    // Only a display that shows a window counts: SDL's off-screen fallback does not.
    struct Case {
        const char* driver;
        const char* display;
        const char* reason;
    };
    // A null entry unsets the variable. In the last two rows no driver is forced and Wayland is
    // ruled out below, so the reason must come from X11: once with no display named, once with a
    // display number that no server is expected to hold.
    const Case cases[] = {
        {"no-such-driver", nullptr, "SDL_VIDEODRIVER=no-such-driver shows no window"},
        {"offscreen", nullptr, "SDL_VIDEODRIVER=offscreen shows no window"},
        {nullptr, nullptr, "no display could be reached (x11: "},
        {nullptr, ":987", "no display could be reached (x11: "},
    };
    for (const Case& c : cases) {
        // `Run` works in this process and therefore sees these changes. They last for one pass of
        // the loop, so no row inherits the environment of the row before it.
        const ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
        const ScopedEnv display("DISPLAY", c.display);
        const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        EXPECT_EQ(Run({(dir_ / "pkg").string(), "--data", (dir_ / "d").string(), "--window"}), 2);
        EXPECT_NE(err_.str().find("option --window: cannot open a window: "), std::string::npos)
            << err_.str();
        EXPECT_NE(err_.str().find(c.reason), std::string::npos) << err_.str();
    }
}

TEST_F(RunCommandTest, WritesTheLastFrameAndEveryNthFrameAsScreenSizedPngs) {
    // Neither `out` nor `shots` exists yet, so the run has to create both levels before it can
    // write the picture.
    const fs::path shot = dir_ / "out" / "shots" / "last.png";
    const fs::path frames = dir_ / "frames";
    ASSERT_EQ(Run({(dir_ / "pkg").string(), "--data", (dir_ / "d").string(), "--no-update",
                   "--fixed-dt", "0.1", "--frames", "5", "--screen", "48x64", "--screenshot",
                   shot.string(), "--capture", frames.string(), "--every", "2"}),
              0)
        << err_.str();
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(frames)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is not fixed. The zero-padded numbers make the order of names the order of
    // frames.
    std::sort(names.begin(), names.end());
    // Five frames are numbered 0 to 4, and every second one from 0 on gives 0, 2 and 4.
    EXPECT_EQ(names, (std::vector<std::string>{"frame-000000.png", "frame-000002.png",
                                               "frame-000004.png"}));
    for (const fs::path& png : {shot, frames / "frame-000004.png"}) {
        std::ifstream in(png, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        // The size of 1 by 1 is a placeholder that loading replaces with the picture's own, so the
        // checks below measure the file.
        engine::Texture2D image(1, 1);
        ASSERT_TRUE(image.LoadImage(bytes)) << png;
        EXPECT_EQ(image.width(), 48);
        EXPECT_EQ(image.height(), 64);
    }
}

// Every captured frame is on disk when the run returns, although the frames are encoded on
// worker threads; --stats names the phases that ran, in order, and no others.
TEST_F(RunCommandTest, CapturesAreCompleteAtQuitAndStatsNameThePhasesThatRan) {
    const std::string frames = (dir_ / "frames").string();
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> phases;
    };
    // `draw` and `encode` are expected only where frames are captured. The last row captures
    // without `--stats` and must print no statistics at all.
    const Case cases[] = {
        {{"--capture", frames, "--stats"}, {"scripts", "UI rebuild", "draw", "encode"}},
        {{"--stats"}, {"scripts", "UI rebuild"}},
        {{"--capture", frames}, {}},
    };
    for (const Case& c : cases) {
        // The rows share one folder. Without this, the second row would check pictures left by the
        // first, and the third could pass on files that it never wrote.
        fs::remove_all(frames);
        std::vector<std::string> args = {(dir_ / "pkg").string(),
                                         "--data",
                                         (dir_ / "d").string(),
                                         "--no-update",
                                         "--fixed-dt",
                                         "0.1",
                                         "--fps",
                                         "0",
                                         "--frames",
                                         "12",
                                         "--screen",
                                         "96x160"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(Run(args), 0) << err_.str();
        EXPECT_EQ(StatsPhases(), c.phases) << ::testing::PrintToString(c.options);
        // The second row captures nothing, so it has no folder to look into. The others, run
        // without `--every`, must have written all twelve frames, 0 to 11.
        if (fs::exists(frames)) {
            for (int frame = 0; frame < 12; ++frame) {
                const fs::path png = fs::path(frames) / CaptureFileName(frame);
                std::ifstream in(png, std::ios::binary);
                const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
                // Decoding catches more than a file that is absent: a picture still being written
                // when the run returned would be cut short and fail to load.
                engine::Texture2D image(1, 1);
                EXPECT_TRUE(image.LoadImage(bytes)) << png;
            }
        }
    }
}

// The capture folder goes away in the middle of the run (a file takes its place): the first
// frame that cannot be written is logged once, not once for each frame after it, and a strict
// run fails.
TEST_F(RunCommandTest, ACaptureFolderThatGoesAwayIsReportedOnceAndFailsAStrictRun) {
    const std::string frames = (dir_ / "frames").string();
    fs::create_directories(dir_ / "pkg/StreamingAssets/lua/framework");
    // On its third update the script renames the capture folder and puts a plain file in its
    // place, so no later frame can be created below that path. The `assert` calls turn a failed
    // rename or open into a script error, so the set-up cannot fail unnoticed.
    Write("pkg/StreamingAssets/lua/framework/luaMain.lua", R"(
luaMain = {frame = 0}
function luaMain:update()
  self.frame = self.frame + 1
  if self.frame == 3 then
    local dir = ")" + frames + R"("
    assert(os.rename(dir, dir .. ".gone"))
    local f = assert(io.open(dir, "w"))
    f:write("in the way")
    f:close()
  end
end
)");
    // A run of its own for each: one process starts the scripts only once.
    for (const bool strict : {false, true}) {
        // Both names have to be free again: the first pass leaves a plain file at `frames`, and
        // its renamed folder would stand in the way of the second rename.
        fs::remove_all(frames);
        fs::remove_all(frames + ".gone");
        // Begins with `run`, unlike the arguments given to `Run`, because here the whole program
        // is started and not just this command. Thirty frames leave more than twenty after the
        // folder is gone, enough to expose an error that repeats.
        std::vector<std::string> args = {"run",
                                         (dir_ / "pkg").string(),
                                         "--dev",
                                         "--data",
                                         (dir_ / "d").string(),
                                         "--fixed-dt",
                                         "0.1",
                                         "--fps",
                                         "0",
                                         "--frames",
                                         "30",
                                         "--screen",
                                         "48x64",
                                         "--capture",
                                         frames};
        if (strict) {
            args.emplace_back("--strict");
        }
        const test::RunnerOutcome run = test::RunVantrel(args, (dir_ / "xdg").string());
        // Without `--strict`, losing the capture costs the pictures but not the run, which still
        // ends with 0.
        EXPECT_EQ(run.status, strict ? 1 : 0) << run.output;
        std::istringstream output(run.output);
        int reports = 0;
        for (std::string line; std::getline(output, line);) {
            if (line.rfind("[error] frame capture stops", 0) == 0) {
                ++reports;
                // Frame numbers have six digits and only the first four are fixed here, so any
                // frame from 0 to 99 may be the one reported; the test does not depend on which
                // write fails first.
                EXPECT_EQ(
                    line.rfind(
                        "[error] frame capture stops: cannot write '" + frames + "/frame-0000", 0),
                    0U)
                    << line;
            }
        }
        EXPECT_EQ(reports, 1) << run.output;
        // Comparing with `strict` checks both ways: the strict run must repeat the error under its
        // own prefix, and the other run must not.
        EXPECT_EQ(run.output.find("vantrel run: --strict: error: frame capture stops: ") !=
                      std::string::npos,
                  strict)
            << run.output;
    }
}

// Each message names the file once, then where in it and what was expected.
TEST_F(RunCommandTest, NativeConfigurationErrorsSayWhereAndWhat) {
    // The first row's column can be counted: four spaces, nine characters for `"methods"` with its
    // quotes and one more space put the unexpected brace at column 15. In the paths, a key such as
    // `A.f` stands in brackets and quotes, because its own dot would otherwise read as one more
    // level.
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"java\": {\n    \"methods\" {}\n  }\n}", ": line 3, column 15: syntax error"},
        {R"({"jav": {}})", ": jav: unknown key"},
        {R"({"java": {"method": {}}})", ": java.method: unknown key"},
        {R"({"java": {"methods": {"A.f": {"return": "1"}}}})",
         ": java.methods[\"A.f\"].return: unknown key"},
        {R"({"java": {"messages": [{"object": "o", "method": "m", "args": ""}]}})",
         ": java.messages[0].args: unknown key"},
        {R"({"java": {"methods": {"A.f": {"returns": 5}}}})",
         ": java.methods[\"A.f\"].returns: expected a string, got 5"},
        {R"({"java": []})", ": java: expected an object, got []"},
        {R"({"vendor": {"channel": {"login": "ok"}}})",
         ": vendor.channel.login: expected a whole number or a list of them, got \"ok\""},
        {R"({"vendor": {"ads": {"interstitialLoad": "maybe"}}})",
         ": vendor.ads.interstitialLoad: expected one of \"ready\", \"fail\" or a list of them"},
        {"[1, 2]", ": the file: expected an object, got [1,2]"},
    };
    const std::string file = (dir_ / "native.json").string();
    for (const auto& [text, message] : cases) {
        Write("native.json", text);
        EXPECT_EQ(Run({(dir_ / "pkg").string(), "--data", (dir_ / "d").string(), "--native", file}),
                  2)
            << text;
        const std::string err = err_.str();
        EXPECT_EQ(err.rfind("vantrel run: native configuration '" + file + "'" + message, 0), 0U)
            << err;
        // The second search starts one character after the first hit, so it finds a prefix that
        // was added twice, as when an error is wrapped again on its way up.
        EXPECT_EQ(err.find("configuration", err.find("configuration") + 1), std::string::npos)
            << "one prefix: " << err;
        // The JSON library puts this tag into its own messages; finding it would mean that one was
        // passed on unchanged.
        EXPECT_EQ(err.find("json.exception"), std::string::npos) << err;
    }
}

TEST_F(RunCommandTest, HelpNeedsNoPackage) {
    std::ostringstream out;
    // Help ends with 0 and goes to the output stream, although no package is named.
    EXPECT_EQ(RunCommand({"--help"}, out, err_), 0);
    EXPECT_NE(out.str().find("Usage: vantrel run PACKAGE"), std::string::npos);
}

TEST_F(RunCommandTest, PackageMetadataGivesTheVersion) {
    // With no metadata file in the package, the version falls back to 1.0.0.
    EXPECT_EQ(OpenPackage((dir_ / "pkg").string()).version, "1.0.0");
    Write("pkg/vantrel-app.json", R"({"version": "3.1.4"})");
    // The trailing slash is deliberate: `package.path` below must come out as `pkg` without it.
    const Package package = OpenPackage((dir_ / "pkg/").string());
    EXPECT_EQ(package.version, "3.1.4");
    EXPECT_FALSE(package.archive);
    EXPECT_EQ(package.path, (dir_ / "pkg").string());
    Write("pkg/vantrel-app.json", R"({"version": 3})");
    // A version given as a number is refused; it is neither turned into text nor replaced by the
    // fallback.
    EXPECT_THROW(OpenPackage((dir_ / "pkg").string()), PackageError);
}

}  // namespace
}  // namespace vantrel::cli
