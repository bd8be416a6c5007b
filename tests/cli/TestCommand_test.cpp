// `vantrel test`: test files run in fresh hosts of their own and come back as one report whose
// status says whether everything passed; a crashing test file, a game script error and a bad
// command line each fail the run.
#include <gtest/gtest.h>

#include <filesystem>

#include "RunnerProcess.h"
#include "cli/FrameCompare.h"
#include "platform/engine/WholeFile.h"
#include "support/TempDir.h"
#include "update/ManifestWriter.h"

namespace vantrel::cli::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own fixture object, and so a new folder with a small game package in it.
// TestFile adds Lua test files to the package, and Test runs the real executable on it, so the
// checks see only the exit status, the output and the files left behind.
class TestCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path assets = package_ / "StreamingAssets";
        // `broken` makes the next update raise an error, as a game's bug would.
        engine::WriteFileAtomically(assets / "lua/framework/luaMain.lua",
                                    "luaMain = {}\n"
                                    "broken = false\n"
                                    "function luaMain:start() print('game started') end\n"
                                    "function luaMain.getAudioManager() return {} end\n"
                                    "function luaMain:update()\n"
                                    "  if broken then broken = false error('update broke') end\n"
                                    "end\n"
                                    "function luaMain:onApplicationQuit()\n"
                                    "  print('quit')\n"
                                    "end\n");
        update::WriteManifest({assets, "1.0.0.0", std::nullopt, "", ""});
    }

    // The name may include a folder, as in `sub/b_spec.lua`. No folder is made beforehand, so this
    // relies on WriteFileAtomically to create the missing ones.
    void TestFile(const std::string& name, const std::string& code) {
        engine::WriteFileAtomically(package_ / "spec" / name, code);
    }

    // TAP output is chosen because the tests look for its lines, such as `ok 1 - ` and the plan
    // `1..3`. The extra arguments follow the package, so they can be options or test files.
    RunnerOutcome Test(std::vector<std::string> extra) {
        std::vector<std::string> args{"test", package_.string(), "-o", "TAP"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunVantrel(args, (dir_ / "xdg").string());
    }

    // This must stay above `package_`: members are initialised in the order of declaration, and
    // the package path is built from this folder.
    vantrel::test::TempDir dir_{"test-command"};
    fs::path package_ = dir_ / "game";
};

TEST_F(TestCommandTest, ReportsEveryFileInOneSuiteAndFailsWhenOneTestFails) {
    TestFile("a_spec.lua",
             "describe('a', function()\n"
             "  it('starts the game', function()\n"
             "    host.start{}\n"
             "    host.step(3)\n"
             "    assert.is_truthy(host.find('App'))\n"
             "  end)\n"
             "end)\n");
    // The first file has already started a game with an `App` object; finding none here shows that
    // its host is not shared. The numbers do run on across the files: this file's tests are 2 and
    // 3, and the plan is `1..3`.
    TestFile("sub/b_spec.lua",
             "describe('b', function()\n"
             "  it('sees a fresh host', function() assert.is_nil(host.find('App')) end)\n"
             "  it('fails', function() assert.are.equal(1, 2) end)\n"
             "end)\n");
    // Its name lacks the `_spec` ending, so it must not be run as a test file. If it were, its
    // error would disturb the result.
    TestFile("helper.lua", "error('not a test file')\n");
    const RunnerOutcome run = Test({});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("ok 1 - a starts the game\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ok 2 - b sees a fresh host\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("not ok 3 - b fails\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("1..3\n"), std::string::npos) << run.output;

    // With the failing test gone the same package passes, so the status of 1 came from that test
    // alone.
    fs::remove(package_ / "spec/sub/b_spec.lua");
    EXPECT_EQ(Test({}).status, 0);
}

TEST_F(TestCommandTest, ACrashingTestFileFailsAloneAndTheOthersStillRun) {
    // Reading through a null pointer with LuaJIT's ffi kills the process with a signal, which no
    // Lua error handler can catch. The file cannot report its own result, so the report must come
    // from outside its process.
    TestFile("a_spec.lua",
             "it('crashes', function()\n"
             "  local ffi = require('ffi')\n"
             "  print(ffi.cast('int*', 0)[0])\n"
             "end)\n");
    TestFile("b_spec.lua", "it('passes', function() end)\n");
    const RunnerOutcome run = Test({});
    EXPECT_EQ(run.status, 1);
    // The crashed file still takes a place in the report, as a failed entry of its own, which
    // makes the passing test in the other file number 2.
    EXPECT_NE(run.output.find("not ok 1 - suite "), std::string::npos) << run.output;
    // Under AddressSanitizer the child reports the fault itself and exits with status 1.
    EXPECT_TRUE(run.output.find("killed by signal 11") != std::string::npos ||
                run.output.find("AddressSanitizer: SEGV") != std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("ok 2 - passes\n"), std::string::npos) << run.output;
}

TEST_F(TestCommandTest, AGameScriptErrorFailsTheTestWhoseFramesRaisedIt) {
    // Setting `broken` makes the update in the next step raise an error, and the script clears the
    // flag just before raising it. The second test goes on in the same started host, without
    // another `host.start`, so its step runs cleanly and must not inherit the failure.
    TestFile("a_spec.lua",
             "it('breaks the game', function()\n"
             "  host.start{}\n"
             "  _G.broken = true -- the test file's own globals stay in its file\n"
             "  host.step(1)\n"
             "end)\n"
             "it('runs on', function() host.step(1) end)\n");
    const RunnerOutcome run = Test({});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("not ok 1 - breaks the game\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("script error: lua/framework/luaMain.lua:6: update broke"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("ok 2 - runs on\n"), std::string::npos) << run.output;
}

TEST_F(TestCommandTest, TheHostTableReachesTheAppStateTheLogAndTheJournal) {
    // The first `host.log()` after the start drops its result on purpose: each call hands over
    // only the lines since the previous one, so the later read can be compared with exactly two
    // lines. `host.journal()` works the same way, and its second call gives an empty table. The
    // drag lasts 0.1 seconds: its touch is down after one step and gone after five more. Quitting
    // twice logs `quit` once. `assert.matches` takes Lua patterns, hence `%[` for a plain bracket.
    TestFile("a_spec.lua",
             "it('drives the app', function()\n"
             "  assert.has_error(function() host.step(1) end, 'host.start{} has not run')\n"
             "  host.start{}\n"
             "  host.log()\n"
             "  host.background()\n"
             "  host.step(1)\n"
             "  host.foreground()\n"
             "  host.step(1)\n"
             "  local log = host.log()\n"
             "  assert.are.same({'[info] 进入后台', '[info] 进入前台'}, log)\n"
             "  CGameUtils.CallNativeFunction2('com.x.A', 'Ping')\n"
             "  local calls = host.journal()\n"
             "  assert.are.equal('java-call', calls[#calls].type)\n"
             "  assert.are.equal('Ping', calls[#calls].method)\n"
             "  assert.are.same({}, host.journal())\n"
             "  assert.has_error(function() host.key('NoSuchKey') end)\n"
             "  assert.matches('/App %[Transform, CApp%]', host.tree())\n"
             "  host.drag({10, 10}, {100, 10}, 0.1)\n"
             "  host.step(1)\n"
             "  assert.are.equal(1, Input.touchCount)\n"
             "  host.step(5)\n"
             "  assert.are.equal(0, Input.touchCount)\n"
             "  host.nativeMessage('Nobody', 'Hello', 'x')\n"
             "  host.step(1)\n"
             "  assert.matches('%[error%] native message', table.concat(host.log(), '\\n'))\n"
             "  host.quit()\n"
             "  host.quit()\n"
             "  assert.are.same({'[info] quit'}, host.log())\n"
             "end)\n");
    const RunnerOutcome run = Test({});
    // A failed assertion in the Lua code fails its test and so the run, which makes the status
    // enough to check here.
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(TestCommandTest, FramesMatchTheirReferencesWhichAreWrittenWhenMissing) {
    TestFile("a_spec.lua",
             "it('looks', function()\n"
             "  host.start{}\n"
             "  host.step(1)\n"
             "  assert.frame_matches('screen')\n"
             "end)\n");
    const fs::path reference = package_ / "spec/frames/screen.png";
    const fs::path out = dir_ / "out";
    // There is no reference yet, so this run writes one and reports the test as skipped, still
    // with status 0. The next run has something to compare with and reports a plain `ok`.
    RunnerOutcome run = Test({"--output", out.string()});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("ok 1 - # SKIP reference frame written: "), std::string::npos)
        << run.output;
    // The steps below compare with this file or replace it, so there is no point in going on
    // without it.
    ASSERT_TRUE(fs::exists(reference));
    EXPECT_NE(Test({}).output.find("ok 1 - looks\n"), std::string::npos);

    // A reference of another size: the run fails and names the actual frame and the diff.
    WritePngFile(reference.string(), {1, 1, {255, 255, 255, 255}});
    // The reference is now a single white pixel, so the frames cannot be compared pixel by pixel
    // and the message gives `(sizes)` as the reason.
    run = Test({"--output", out.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("frame 'screen' differs from " + reference.string() +
                              " (sizes): actual " + (out / "screen.png").string() + ", diff " +
                              (out / "screen-diff.png").string()),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(fs::exists(out / "screen-diff.png"));

    // This run replaces the one-pixel reference with the actual frame; the plain run after it
    // passes only if the new reference was really stored.
    EXPECT_EQ(Test({"--update-frames"}).status, 0);
    EXPECT_EQ(Test({}).status, 0);
}

TEST_F(TestCommandTest, CoverageCountsTheGameLinesThatRanOverEveryTestFile) {
    const std::string start = "it('starts', function() host.start{} host.step(2) end)\n";
    TestFile("a_spec.lua", start);
    TestFile("b_spec.lua", start);
    const fs::path info = dir_ / "coverage.info";
    const RunnerOutcome run = Test({"--coverage", info.string()});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string trace = engine::ReadWholeFile(info);
    // The trace names its source by absolute path, so the expected text needs one too.
    const std::string script =
        fs::absolute(package_ / "StreamingAssets/lua/framework/luaMain.lua").string();
    // Counts add up over both files: line 2 ran once in each, line 9 (in a hook that no test
    // calls) never.
    EXPECT_TRUE(trace.starts_with("TN:\nSF:" + script + "\nDA:1,2\nDA:2,2\n")) << trace;
    EXPECT_NE(trace.find("\nDA:9,0\n"), std::string::npos) << trace;
    EXPECT_TRUE(trace.ends_with("\nLF:10\nLH:9\nend_of_record\n")) << trace;
}

TEST_F(TestCommandTest, FiltersAndTagsChooseTheTests) {
    TestFile("a_spec.lua",
             "it('fast one #fast', function() end)\n"
             "it('slow one #slow', function() end)\n"
             "it('other', function() end)\n");
    // A tag is a `#word` inside the test's name. `one` occurs in two names, `slow` tags one test,
    // and leaving out both tags keeps only `other`. The plan line counts the chosen tests alone,
    // so it shows how many were picked.
    const struct {
        std::vector<std::string> options;
        const char* plan;
    } cases[] = {
        {{}, "1..3\n"},
        {{"--filter", "one"}, "1..2\n"},
        {{"--tags", "slow"}, "1..1\n"},
        {{"--exclude-tags", "fast,slow"}, "1..1\n"},
    };
    for (const auto& c : cases) {
        const RunnerOutcome run = Test(c.options);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.plan), std::string::npos) << c.plan << run.output;
    }
}

TEST_F(TestCommandTest, TestFilesGivenOnTheCommandLineAreRelativeToTheCurrentFolder) {
    TestFile("a_spec.lua", "it('a', function() end)\n");
    // This test would fail if it ran, so status 0 together with a plan of `1..1` shows that only
    // the named file was used.
    TestFile("b_spec.lua", "it('b', function() error('not chosen') end)\n");
    // RunVantrel leaves the current folder unchanged, so the path holds the whole way to the file,
    // not just the part below the package.
    const RunnerOutcome run = Test({(package_ / "spec/a_spec.lua").string()});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("1..1\n"), std::string::npos) << run.output;
}

TEST_F(TestCommandTest, BadCommandLines) {
    TestFile("a_spec.lua", "it('a', function() end)\n");
    // These cases go to RunVantrel directly, because Test would add a package and the first case
    // needs to have none. Status 2 marks a command that could not be started as given, apart from
    // status 1 for a run that failed.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"test"}, 2, "missing PACKAGE"},
        {{"test", package_.string(), "--bogus"}, 2, "unknown option '--bogus'"},
        {{"test", package_.string(), "--fixed-dt", "0"}, 2, "positive number of seconds"},
        {{"test", package_.string(), "missing_spec.lua"}, 2, "no test file or folder"},
        {{"test", (dir_ / "nowhere").string()}, 2, "vantrel test: "},
    };
    for (const auto& c : cases) {
        const RunnerOutcome run = RunVantrel(c.args, (dir_ / "xdg").string());
        EXPECT_EQ(run.status, c.status) << c.message << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    // A package without test files passes nothing: a misplaced folder must not look like success.
    fs::remove_all(package_ / "spec");
    const RunnerOutcome run = Test({});
    // The command line itself is valid here, so the status is 1 and not 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("no test files"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace vantrel::cli::test
