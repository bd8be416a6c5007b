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

#include "ContentServer.h"
#include "TestManifest.h"
#include "update/AtomicFile.h"

namespace vantrel {

namespace fs = std::filesystem;

/// @brief The main script: reports the start and whether the hot update's module arrived.
inline constexpr const char* kLuaMain = R"(luaMain = {}
function luaMain:start()
  local ok = pcall(require, "hello_update")
  print("GAME STARTED " .. (ok and "updated" or "base"))
end
function luaMain:update() end
function luaMain.getAudioManager() return {} end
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

/// @brief `count` script files with a tag in their text, plus the main script.
inline FileSet GameFiles(int count, const std::string& tag, std::size_t size = 64) {
    FileSet files{{"lua/framework/luaMain.lua", kLuaMain}};
    for (int i = 0; i < count; ++i) {
        std::string text = "-- " + tag + " " + std::to_string(i) + "\n";
        text.resize(std::max(size, text.size()), '-');
        files["lua/data/f" + std::to_string(100 + i) + ".lua"] = text;
    }
    return files;
}

class RunnerTest : public testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("vantrel-run-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path package() const { return root_ / "pkg"; }
    fs::path data() const { return root_ / "data"; }
    fs::path dataDir() const { return data() / "vantrel"; }

    void WritePackage(const FileSet& files, const std::string& version) {
        for (const auto& [path, content] : files) {
            WriteFileAtomically(package() / "Raw" / path, content);
        }
        WriteFileAtomically(package() / "Raw/files.txt", ManifestOf(files));
        WriteFileAtomically(package() / "Raw/version.txt", version);
    }

    /// @brief Serves `files` as resource version `version` (iOS lines of the control file).
    void Publish(const FileSet& files, const std::string& version) {
        for (const auto& [path, content] : files) {
            server_.Serve("/res/" + path, content);
        }
        server_.Serve("/res/files.txt", ManifestOf(files));
        server_.Serve("/update_control.txt",
                      "0\n" + version + "\n-\n" + server_.url() + "/res\n-\nhttp://store/new\n");
    }

    /// @brief The runner's arguments for this package, data directory and server: stop after
    /// `seconds` of game time, at `fps` frames per second of real time.
    std::vector<std::string> RunArgs(const std::string& seconds, const std::string& fps) const {
        return {package().string(),
                "--platform",
                "ios",
                "--data",
                data().string(),
                "--update-url",
                server_.url() + "/update_control.txt",
                "--seconds",
                seconds,
                "--fps",
                fps,
                "--log",
                (root_ / "run.log").string()};
    }

    /// @brief Runs `vantrel run` to its end; true when it exited with status 0.
    bool RunToEnd(const std::vector<std::string>& args) const {
        const int status = WaitFor(Spawn(args));
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::string LogText() const { return ReadWholeFile(root_ / "run.log"); }
    bool LogHas(const std::string& line) const {
        return ("\n" + LogText()).find("\n" + line + "\n") != std::string::npos;
    }

    /// @brief True when the data directory holds exactly what `files` and `version` say.
    ::testing::AssertionResult DataMatches(const FileSet& files, const std::string& version) {
        for (const auto& [path, content] : files) {
            if (!fs::exists(dataDir() / path) || ReadWholeFile(dataDir() / path) != content) {
                return ::testing::AssertionFailure() << path << " is missing or stale";
            }
        }
        if (ReadWholeFile(dataDir() / "version.txt") != version) {
            return ::testing::AssertionFailure()
                   << "version.txt is " << ReadWholeFile(dataDir() / "version.txt");
        }
        if (ReadWholeFile(dataDir() / "files.txt") != ManifestOf(files)) {
            return ::testing::AssertionFailure() << "files.txt differs";
        }
        return ::testing::AssertionSuccess();
    }

    fs::path root_;
    testing_support::ContentServer server_;
};

}  // namespace vantrel
