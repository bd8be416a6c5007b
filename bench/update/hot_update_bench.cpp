// Hot update throughput: downloads 1000 files of 4 KB from a loopback nginx through the update
// flow, then fetches the same files with curl one after another over one connection, and
// prints both times and their ratio with its goal (the flow within 2x of curl).
//
//     build/bench/bench/update/update_bench [files] [size]
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "app/AppConst.h"
#include "app/Md5Digest.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/engine/WholeFile.h"
#include "support/Goals.h"
#include "update/UpdateScreen.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace vantrel;

// Binds a loopback socket to port 0, which makes the kernel choose an unused port, and reads the
// choice back with getsockname. The socket is closed again so that nginx can bind the same port.
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The empty braces zero the structure, and the port left at 0 is what asks the kernel to
    // choose.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    // The port is stored in network byte order and has to be converted before it is printed into
    // addresses.
    return ntohs(addr.sin_port);
}

/// @brief Runs nginx in the foreground over `root` on `port`; returns its process id.
pid_t StartNginx(const fs::path& prefix, const fs::path& root, int port) {
    // Opening a file for writing does not create its directories, so the prefix has to exist
    // before the configuration is written.
    fs::create_directories(prefix / "logs");
    // Streaming a path puts it in double quotes, so a directory with spaces stays one nginx
    // argument. With the daemon and master process off, the forked process itself is the server,
    // and one signal to its id stops it. The temporary stream closes the file at the end of this
    // statement, before nginx is started.
    std::ofstream(prefix / "nginx.conf")
        << "daemon off; master_process off; worker_processes 1; pid " << (prefix / "nginx.pid")
        << "; error_log " << (prefix / "logs/error.log") << ";\n"
        << "events { worker_connections 64; }\n"
        << "http { access_log off; keepalive_requests 100000; client_body_temp_path "
        << (prefix / "tmp") << "; server { listen 127.0.0.1:" << port << "; root " << root
        << "; } }\n";
    const pid_t pid = ::fork();
    // In the child, execl returns only when it fails. _exit then ends the child without running
    // the parent's exit handlers or flushing its copied output buffers.
    if (pid == 0) {
        ::execl("/usr/sbin/nginx", "nginx", "-p", prefix.c_str(), "-c",
                (prefix / "nginx.conf").c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // A fixed pause gives nginx time to open its port before the first request.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return pid;
}

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::size_t size = argc > 2 ? static_cast<std::size_t>(std::atoi(argv[2])) : 4096;
    // The process id keeps the directories of runs going on at the same time apart. Everything the
    // benchmark writes itself goes below this root, which is removed at the end.
    const fs::path root =
        fs::temp_directory_path() / ("vantrel-bench-" + std::to_string(::getpid()));
    const fs::path res = root / "www/res";
    std::string manifest;
    for (int i = 0; i < count; ++i) {
        const std::string path = "lua/f" + std::to_string(i) + ".lua";
        // The fill letter repeats every 26 files: f0 and f26 both hold only 'a', so they share an
        // MD5 and differ only in path.
        std::string content(size, static_cast<char>('a' + i % 26));
        engine::WriteFileAtomically(res / path, content, engine::Durability::Rename);
        // A manifest line is path, MD5 and size parted by bars; with the default size, the first
        // one starts with lua/f0.lua and ends in 4096.
        manifest += path + "|" + app::Md5Hex(content) + "|" + std::to_string(size) + "\n";
    }
    engine::WriteFileAtomically(res / "files.txt", manifest);
    const int port = FreePort();
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    engine::WriteFileAtomically(root / "www/update_control.txt",
                                "0\n1.0.0.2\n-\n" + base + "/res\n-\n-\n");
    // An installed data directory at version 1.0.0.1 with nothing to extract.
    const fs::path pkg = root / "app/Raw";
    engine::WriteFileAtomically(pkg / "files.txt", "lua/keep.lua|x|0\n");
    engine::WriteFileAtomically(pkg / "version.txt", "1.0.0.1");
    engine::WriteFileAtomically(pkg / "lua/keep.lua", "");
    const pid_t nginx = StartNginx(root / "nginx", root / "www", port);

    engine::Log::SetStderr(false);
    auto& facts = engine::Application::facts();
    facts.platform = engine::RuntimePlatform::IOS;
    // The persistent directory lies under this run's own root, so files downloaded by an earlier
    // run cannot shorten this one.
    facts.persistentDataPath = (root / "persist").string();
    facts.dataPath = (root / "app").string();
    app::AppConst::UpdateMode = true;
    // Frames as fast as they go: the flow's own cost is measured, not the phone's frame rate.
    engine::Time::SetUnthrottled(true);
    auto app = engine::SceneObject::Create("App");
    auto manager = update::BuildUpdateScreen(app);
    manager->hotUpdatePath = base + "/update_control.txt";
    auto& engine = engine::Engine::Instance();
    // The frames before the update check are run outside the clock, so start-up is not part of the
    // measured time.
    while (manager->curState != update::HotUpdateState::HUS_检测热更新) {
        engine.RunFrame();
    }
    const auto start = Clock::now();
    std::uint64_t frames = 0;
    // Ends when the download state has counted up to its maximum, or when App becomes active. The
    // state test keeps equal counters in an earlier state from ending the loop too soon.
    while (!(manager->curState == update::HotUpdateState::HUS_正在热更新 &&
             manager->curHotUpdateNum == manager->maxHotUpdateNum) &&
           !app->activeSelf()) {
        engine.RunFrame();
        ++frames;
    }
    const double flow = Seconds(start);
    // Compared with the number of files made, not with the flow's own maximum, so a flow that
    // planned too few downloads is reported as incomplete.
    const bool complete = manager->curHotUpdateNum == count;
    while (!app->activeSelf()) {
        engine.RunFrame();
    }
    // Measured from the same start as the download time, so it includes that time and is not an
    // extra to add to it.
    const double handOver = Seconds(start);

    std::ofstream config(root / "curl.cfg");
    for (int i = 0; i < count; ++i) {
        config << "url = \"" << base << "/res/lua/f" << i << ".lua\"\noutput = \"/dev/null\"\n";
    }
    // Closing flushes the list to disk; curl would otherwise read a file cut short.
    config.close();
    // The time taken from here includes starting the shell and curl, not just the transfers.
    const auto curlStart = Clock::now();
    const std::string command = "curl -s -K " + (root / "curl.cfg").string();
    const int curlStatus = std::system(command.c_str());
    const double curl = Seconds(curlStart);

    ::kill(nginx, SIGTERM);
    ::waitpid(nginx, nullptr, 0);
    // nginx has been waited for by now, so it no longer uses the files being removed.
    fs::remove_all(root);

    std::printf("files: %d x %zu bytes%s\n", count, size, complete ? "" : " (INCOMPLETE)");
    std::printf(
        "hot update: check and downloads %.3f s in %llu frames (hand-over after the "
        "progress bar: %.3f s)\n",
        flow, static_cast<unsigned long long>(frames), handOver);
    std::printf("curl, one connection: %.3f s%s\n", curl, curlStatus == 0 ? "" : " (FAILED)");
    vantrel::bench::PrintLoadAverage();
    vantrel::bench::ReportGoal("hot update / curl", complete && curlStatus == 0 ? flow / curl : 0.0,
                               vantrel::bench::Goal::Within, 2.0);
    // The exit code says whether both downloads went through; the measured ratio has no part in
    // it.
    return complete && curlStatus == 0 ? 0 : 1;
}
