// Runs the `vantrel` executable as a child process: its exit status and everything it wrote to
// standard output and error. The child's XDG_DATA_HOME can be set, so that runs without --data
// stay inside the test's folder.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace vantrel::cli::test {

struct RunnerOutcome {
    int status = -1;
    std::string output;
};

inline RunnerOutcome RunVantrel(const std::vector<std::string>& args,
                                const std::string& xdgDataHome) {
    const vantrel::test::TempDir captureDir("cli-output");
    const std::filesystem::path capture = captureDir / "output.txt";
    std::vector<std::string> argv{VANTREL_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> rawArgs;
    for (std::string& a : argv) {
        rawArgs.push_back(a.data());
    }
    rawArgs.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string_view(*e).rfind("XDG_DATA_HOME=", 0) != 0) {
            env.emplace_back(*e);
        }
    }
    env.push_back("XDG_DATA_HOME=" + xdgDataHome);
    std::vector<char*> rawEnv;
    for (std::string& e : env) {
        rawEnv.push_back(e.data());
    }
    rawEnv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    RunnerOutcome outcome;
    if (posix_spawn(&pid, rawArgs[0], &actions, nullptr, rawArgs.data(), rawEnv.data()) == 0) {
        int wstatus = 0;
        ::waitpid(pid, &wstatus, 0);
        outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.output = captureDir.Read("output.txt");
    return outcome;
}

}  // namespace vantrel::cli::test
