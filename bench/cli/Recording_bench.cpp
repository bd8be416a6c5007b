// What recording a run costs: the example game's scripted tour (its list, tabs, coin counter and
// sparks), kept going with a tap every 50 frames, run by the `vantrel` executable for a few
// thousand frames, live and with --record. Prints the ratio of a recorded frame to a live one
// (the goal is at most 1.05; the process's start-up counts in both) and the recording's size,
// scaled to five minutes of play at 30 frames per second.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "support/RatioReporter.h"

extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace {

namespace fs = std::filesystem;
using namespace vantrel;

constexpr int kFrames = 10000;

const fs::path& WorkDir() {
    static const fs::path dir = [] {
        const fs::path d =
            fs::temp_directory_path() / ("vantrel-record-bench-" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        fs::copy(fs::path(VANTREL_SOURCE_DIR) / "examples/hello/package", d / "package",
                 fs::copy_options::recursive);
        fs::copy_file(fs::path(VANTREL_SOURCE_DIR) / "examples/hello/tour.txt", d / "input.txt");
        std::ofstream input(d / "input.txt", std::ios::app);
        for (int frame = 250; frame < kFrames; frame += 50) {
            input << "frame " << frame << " tap 360 200\n";
        }
        return d;
    }();
    return dir;
}

// One run; the scripts are read in place (--dev), so every run does the same work. Returns the
// child's CPU seconds, which other work on a busy machine disturbs less than the wall clock.
double RunTour(bool record) {
    const fs::path& dir = WorkDir();
    std::vector<std::string> args = {VANTREL_EXE,
                                     "run",
                                     (dir / "package").string(),
                                     "--dev",
                                     "--data",
                                     (dir / "data").string(),
                                     "--fixed-dt",
                                     "0.05",
                                     "--fps",
                                     "0",
                                     "--frames",
                                     std::to_string(kFrames),
                                     "--input",
                                     (dir / "input.txt").string()};
    if (record) {
        args.insert(args.end(), {"--record", (dir / "run.tape").string()});
    }
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    rusage usage{};
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        ::wait4(pid, &status, 0, &usage);
    }
    posix_spawn_file_actions_destroy(&actions);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_ExampleFrame(benchmark::State& state) {
    const bool record = state.range(0) != 0;
    for ([[maybe_unused]] auto _ : state) {
        state.SetIterationTime(RunTour(record));
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.SetLabel(record ? "recorded" : "live");
}
BENCHMARK(BM_ExampleFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double live = reporter.GetFastest("BM_ExampleFrame/0/repeats:5/manual_time");
    const double recorded = reporter.GetFastest("BM_ExampleFrame/1/repeats:5/manual_time");
    if (live > 0 && recorded > 0) {
        std::cout << "recorded frame / live frame (CPU time of the runs): " << recorded / live
                  << " (goal <= 1.05)\n";
    }
    const fs::path tape = WorkDir() / "run.tape";
    if (fs::exists(tape)) {
        constexpr double kFiveMinutesOfFrames = 5 * 60 * 30;
        const auto bytes = static_cast<double>(fs::file_size(tape));
        std::cout << "recording: " << bytes << " bytes for " << kFrames << " frames, about "
                  << bytes / kFrames * kFiveMinutesOfFrames / 1024 << " KiB for five minutes\n";
    }
    fs::remove_all(WorkDir());
    benchmark::Shutdown();
    return 0;
}
