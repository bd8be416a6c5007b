// The test runner's child processes.
#include "cli/TestProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantrel::cli {

// Starts the running executable again through /proc/self/exe, sends its output to the log file and
// blocks until it ends. The arguments are copied because posix_spawn wants pointers to mutable
// characters; `copies` must not change once argv points into it. The outcome becomes either
// nothing or a reason in words.
std::optional<std::string> RunSelf(const std::vector<std::string>& args,
                                   const std::string& logFile) {
    const std::string self = "/proc/self/exe";
    std::vector<char*> argv;
    std::string name = "vantrel";
    argv.push_back(name.data());
    std::vector<std::string> copies(args);
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the open, so that both streams share one file offset and do not overwrite each
    // other's output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number instead of setting errno.
    if (spawned != 0) {
        return std::string("cannot start a child process: ") + std::strerror(spawned);
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR just waits again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return std::string("lost the child process: ") + std::strerror(errno);
        }
    }
    if (WIFEXITED(status)) {
        if (WEXITSTATUS(status) == 0) {
            return std::nullopt;
        }
        return "exit status " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    }
    return std::string("ended abnormally");
}

}  // namespace vantrel::cli
