// The development loop: --dev runs edited scripts straight from the package directory, where a
// normal run keeps its extracted copies until the app version changes; unlisted scripts,
// missing files, broken manifest lines and hooks misspelt by letter case are named; each
// package gets its own default data path.
#include <gtest/gtest.h>

#include <filesystem>

#include "RunnerProcess.h"
#include "platform/engine/WholeFile.h"
#include "support/TempDir.h"
#include "update/ManifestWriter.h"

namespace vantrel::cli::test {
namespace {

namespace fs = std::filesystem;

// Builds small packages in a temporary folder, runs the real command on them and judges it by its
// exit status, its printed output and the files it leaves. MakePackage writes a main script and
// then the manifest, and Run starts the runner with update checks off. Which script text gets
// printed tells whether a run used the package itself or an extracted copy. Edits made after
// MakePackage leave the manifest as it was, and several tests depend on that.
class DevRunTest : public ::testing::Test {
  protected:
    void SetUp() override {}

    /// A desktop package at `dir_/name` whose main script prints `text` and quits.
    fs::path MakePackage(const std::string& name, const std::string& text) {
        const fs::path assets = dir_ / name / "StreamingAssets";
        WriteMainScript(assets, text);
        update::WriteManifest({assets, "1.0.0.0", std::nullopt, "", ""});
        return dir_ / name;
    }

    static void WriteMainScript(const fs::path& assets, const std::string& text) {
        // The text is pasted into a Lua string in single quotes, so it must hold no quote,
        // backslash or line break.
        engine::WriteFileAtomically(assets / "lua/framework/luaMain.lua",
                                    "luaMain = {}\n"
                                    "function luaMain:start() print('" +
                                        text +
                                        "') Application.Quit() end\n"
                                        "function luaMain.getAudioManager() return {} end\n");
    }

    /// Runs the package with a fixed clock and returns the outcome.
    RunnerOutcome Run(const fs::path& package, std::vector<std::string> extra) {
        // The script quits in its start function; the limit of 100 frames ends a run whose script
        // never gets that far.
        std::vector<std::string> args{"run", package.string(), "--no-update", "--fixed-dt",
                                      "0.1", "--frames",       "100"};
        // Extra arguments go last, after the fixed ones, so a test can add --data or --dev without
        // repeating the rest.
        args.insert(args.end(), extra.begin(), extra.end());
        // Default data paths land under this folder, inside the temporary directory, and not in
        // the home of whoever runs the tests.
        return RunVantrel(args, (dir_ / "xdg").string());
    }

    static bool Printed(const RunnerOutcome& run, const std::string& text) {
        // The prefix and the line break are part of the search, so the text must be the whole
        // message and not a piece of a longer one.
        return run.output.find("[info] " + text + "\n") != std::string::npos;
    }

    vantrel::test::TempDir dir_{"dev"};
};

TEST_F(DevRunTest, DevRunsTheEditedScriptsWhereANormalRunKeepsItsCopies) {
    const fs::path package = MakePackage("game", "first edit");
    const std::string data = (dir_ / "data").string();
    RunnerOutcome run = Run(package, {"--data", data});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Printed(run, "first edit")) << run.output;

    // Only the script changes. The manifest keeps its version and the data path is the same, so
    // the normal run below still prints the first text.
    WriteMainScript(package / "StreamingAssets", "second edit");
    run = Run(package, {"--data", data});
    EXPECT_TRUE(Printed(run, "first edit")) << "same app version: no new extraction\n"
                                            << run.output;

    // A fresh data path: the first one already holds an extracted vantrel folder, which would make
    // the check for "nothing extracted" meaningless.
    const std::string devData = (dir_ / "dev-data").string();
    run = Run(package, {"--data", devData, "--dev"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Printed(run, "second edit")) << run.output;
    EXPECT_FALSE(fs::exists(fs::path(devData) / "vantrel")) << "nothing extracted";
    // The first lines say where the run reads and where it keeps its settings.
    EXPECT_TRUE(Printed(run, "--dev: scripts and resources are read and written in place in " +
                                 (package / "StreamingAssets").string()))
        << run.output;
    EXPECT_TRUE(Printed(run, "--dev: settings are kept in " + devData + "/settings.json"))
        << run.output;
    // The data path is still used in a --dev run, but for the settings and not for scripts.
    EXPECT_TRUE(fs::exists(fs::path(devData) / "settings.json"));
    // The edited script no longer matches its manifest entry, but it is still listed by path, and
    // that is all this warning is about.
    EXPECT_EQ(run.output.find("not listed in files.txt"), std::string::npos) << run.output;
}

TEST_F(DevRunTest, DevNamesScriptsThatFilesTxtDoesNotList) {
    const fs::path package = MakePackage("game", "started");
    // Both files are written after the manifest, so neither is listed. Only the .lua file is worth
    // a warning; notes.txt must not be named at all.
    engine::WriteFileAtomically(package / "StreamingAssets/lua/new/feature.lua", "return 1\n");
    engine::WriteFileAtomically(package / "StreamingAssets/lua/notes.txt", "not a script\n");
    RunnerOutcome run = Run(package, {"--data", (dir_ / "d").string(), "--dev"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("vantrel run: --dev: lua/new/feature.lua is not listed in files.txt"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("framework/luaMain.lua is not listed"), std::string::npos);
    EXPECT_EQ(run.output.find("notes.txt"), std::string::npos);

    // A listed file that is missing, a line that is no manifest line, a hook by the wrong case.
    engine::WriteFileAtomically(package / "StreamingAssets/files.txt",
                                engine::ReadWholeFile(package / "StreamingAssets/files.txt") +
                                    "lua/gone.lua|0123|4\nnot a line\n");
    // The three misspelt hooks differ from the right names only in the case of the first letter.
    // The right names follow no single rule: onConnectServer and onReload start small,
    // OnReconnectServer with a capital. So a hook must be spelt exactly as the host calls it, and
    // update is here as a correct one.
    engine::WriteFileAtomically(package / "StreamingAssets/lua/framework/luaMain.lua",
                                "luaMain = {}\n"
                                "function luaMain:start() Application.Quit() end\n"
                                "function luaMain:OnConnectServer() end\n"
                                "function luaMain:onReconnectServer() end\n"
                                "function luaMain:OnReload() end\n"
                                "function luaMain:update() end\n");
    run = Run(package, {"--data", (dir_ / "d").string(), "--dev"});
    // The warnings do not fail the run: the script still starts and quits with status 0.
    ASSERT_EQ(run.status, 0) << run.output;
    // The manifest began with one line, for luaMain.lua. The two appended lines are therefore
    // numbers 2 and 3, and the broken one is reported as files.txt:3.
    for (const std::string warning : {
             "lua/gone.lua is listed in files.txt but missing from ",
             "files.txt:3: not a line path|md5|size: 'not a line'",
             "luaMain.OnConnectServer is no hook the host calls; did you mean "
             "luaMain.onConnectServer?",
             "luaMain.onReconnectServer is no hook the host calls; did you mean "
             "luaMain.OnReconnectServer?",
             "luaMain.OnReload is no hook the host calls; did you mean luaMain.onReload?",
         }) {
        EXPECT_NE(run.output.find("vantrel run: --dev: " + warning), std::string::npos)
            << warning << "\n"
            << run.output;
    }
    // A correctly spelt hook must not be reported, or the warnings would be noise.
    EXPECT_EQ(run.output.find("luaMain.update is no hook"), std::string::npos) << run.output;

    // Without a manifest there is nothing to compare with; the run says so once more as a warning
    // and goes on.
    fs::remove(package / "StreamingAssets/files.txt");
    run = Run(package, {"--data", (dir_ / "d").string(), "--dev"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("vantrel run: --dev: no files.txt in "), std::string::npos)
        << run.output;
}

TEST_F(DevRunTest, EachPackageHasItsOwnDefaultDataPath) {
    // Same file name, different folders: still two data paths.
    const fs::path a = MakePackage("a/game", "game a");
    const fs::path b = MakePackage("b/game", "game b");
    ASSERT_EQ(Run(a, {}).status, 0);
    // Both packages have version 1.0.0.0. If they shared a data path, b would keep the scripts a
    // had extracted and print "game a".
    const RunnerOutcome run = Run(b, {});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Printed(run, "game b")) << "b extracted its own scripts\n" << run.output;
    std::vector<std::string> paths;
    // One folder per package is expected here, each holding its own extracted main script.
    for (const auto& entry : fs::directory_iterator(dir_ / "xdg" / "Vantrel")) {
        EXPECT_TRUE(fs::exists(entry.path() / "vantrel/lua/framework/luaMain.lua"));
        paths.push_back(entry.path().filename().string());
    }
    ASSERT_EQ(paths.size(), 2U);
    // The folder name starts with the package's file name, "game", and a dash. What follows must
    // tell the two packages apart, since the file names are equal. Directory order is not fixed,
    // so the names are compared only with each other.
    EXPECT_EQ(paths[0].rfind("game-", 0), 0U);
    EXPECT_NE(paths[0], paths[1]);
}

}  // namespace
}  // namespace vantrel::cli::test
