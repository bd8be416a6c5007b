// Fixture of the update tests through the runner: an iOS-style package directory with a
// minimal main script, a content server and helpers to publish versions and read the log.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "platform/engine/WholeFile.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"
#include "update/TestManifest.h"

namespace vantrel::update {

namespace fs = std::filesystem;

/// @brief The main script: reports the start, whether the hot update's module arrived, and the
/// game time of the start.
inline constexpr const char* kLuaMain = R"(luaMain = {}
function luaMain:start()
  local ok = pcall(require, "hello_update")
  print("GAME STARTED " .. (ok and "updated" or "base"))
  print(string.format("GAME TIME %.3f", Time.time))
end
function luaMain:update() end
function luaMain.getAudioManager() return {} end
)";

/// @brief The same main script, ending the run once the game has started.
inline const std::string kQuitAtStart = std::string(kLuaMain) + R"(local start = luaMain.start
function luaMain:start()
  start(self)
  Application.Quit()
end
)";

/// @brief Starts the runner as a child process with its output silenced.
inline pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<std::string> argv{VANTREL_EXE, "run"};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> raw;
        for (std::string& a : argv) {
            raw.push_back(a.data());
        }
        raw.push_back(nullptr);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execv(raw[0], raw.data());
        ::_exit(127);
    }
    return pid;
}

inline int WaitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

/// @brief `count` script files with a tag in their text, plus the main script `main`.
inline FileSet GameFiles(int count, const std::string& tag, std::size_t size = 64,
                         const std::string& main = kLuaMain) {
    FileSet files{{"lua/framework/luaMain.lua", main}};
    for (int i = 0; i < count; ++i) {
        std::string text = "-- " + tag + " " + std::to_string(i) + "\n";
        text.resize(std::max(size, text.size()), '-');
        files["lua/data/f" + std::to_string(100 + i) + ".lua"] = text;
    }
    return files;
}

class RunnerTest : public testing::Test {
  protected:
    void SetUp() override {}

    fs::path package() const { return root_ / "pkg"; }
    fs::path data() const { return root_ / "data"; }
    fs::path dataDir() const { return data() / "vantrel"; }

    void WritePackage(const FileSet& files, const std::string& version) {
        for (const auto& [path, content] : files) {
            engine::WriteFileAtomically(package() / "Raw" / path, content);
        }
        engine::WriteFileAtomically(package() / "Raw/files.txt", ManifestOf(files));
        engine::WriteFileAtomically(package() / "Raw/version.txt", version);
    }

    /// @brief Serves `files` as resource version `version` (iOS lines of the control file,
    /// ended by `lineEnd`).
    void Publish(const FileSet& files, const std::string& version,
                 const std::string& lineEnd = "\n") {
        for (const auto& [path, content] : files) {
            server_.Route("/res/" + path, {200, content});
        }
        server_.Route("/res/files.txt", {200, ManifestOf(files)});
        server_.Route("/update_control.txt", {200, ControlFile(version, lineEnd)});
    }

    /// @brief The control file naming resource version `version` (iOS lines).
    std::string ControlFile(const std::string& version, const std::string& lineEnd = "\n") const {
        std::string control;
        for (const std::string& line :
             {std::string("0"), version, std::string("-"), server_.url("") + "/res",
              std::string("-"), std::string("http://store/new")}) {
            control += line + lineEnd;
        }
        return control;
    }

    /// @brief The runner's arguments for this package, data directory and server: stop after
    /// `seconds` of game time, at `fps` frames per second of real time.
    std::vector<std::string> RunArgs(const std::string& seconds, const std::string& fps) const {
        return WithCommonArgs({"--seconds", seconds, "--fps", fps});
    }

    /// @brief The same on the deterministic clock: frames of `dt` seconds, not paced to real
    /// time (--fps 0), and the journal of native and SDK calls written to journal.jsonl. The
    /// frames take only a few microseconds of real time, so the default step is short enough
    /// that the loopback server answers long before the check's watchdog (20 s of game time)
    /// would give up.
    std::vector<std::string> FixedStepArgs(const std::string& seconds,
                                           const std::string& dt = "0.0002") const {
        return WithCommonArgs({"--seconds", seconds, "--fixed-dt", dt, "--fps", "0", "--journal",
                               (root_ / "journal.jsonl").string()});
    }

    /// @brief `clock` after the package, platform, data, update URL and log arguments.
    std::vector<std::string> WithCommonArgs(const std::vector<std::string>& clock) const {
        std::vector<std::string> args{package().string(),
                                      "--platform",
                                      "ios",
                                      "--data",
                                      data().string(),
                                      "--update-url",
                                      server_.url("") + "/update_control.txt",
                                      "--log",
                                      (root_ / "run.log").string()};
        args.insert(args.end(), clock.begin(), clock.end());
        return args;
    }

    /// @brief Runs `vantrel run` to its end; true when it exited with status 0.
    bool RunToEnd(const std::vector<std::string>& args) const {
        const int status = WaitFor(Spawn(args));
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::string LogText() const { return engine::ReadWholeFile(root_ / "run.log"); }
    bool LogHas(const std::string& line) const {
        return ("\n" + LogText()).find("\n" + line + "\n") != std::string::npos;
    }
    /// @brief The rest of the first log line that starts with `prefix`; "" when none does.
    std::string LogValue(const std::string& prefix) const {
        const std::string log = "\n" + LogText();
        const std::size_t at = log.find("\n" + prefix);
        if (at == std::string::npos) {
            return "";
        }
        const std::size_t start = at + 1 + prefix.size();
        return log.substr(start, log.find('\n', start) - start);
    }

    /// @brief True when the data directory holds exactly what `files` and `version` say.
    ::testing::AssertionResult DataMatches(const FileSet& files, const std::string& version) {
        for (const auto& [path, content] : files) {
            if (!fs::exists(dataDir() / path) ||
                engine::ReadWholeFile(dataDir() / path) != content) {
                return ::testing::AssertionFailure() << path << " is missing or stale";
            }
        }
        if (engine::ReadWholeFile(dataDir() / "version.txt") != version) {
            return ::testing::AssertionFailure()
                   << "version.txt is " << engine::ReadWholeFile(dataDir() / "version.txt");
        }
        if (engine::ReadWholeFile(dataDir() / "files.txt") != ManifestOf(files)) {
            return ::testing::AssertionFailure() << "files.txt differs";
        }
        return ::testing::AssertionSuccess();
    }

    vantrel::test::TempDir root_{"run"};
    test::HttpTestServer server_;
};

}  // namespace vantrel::update
