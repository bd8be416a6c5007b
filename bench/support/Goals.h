// Goals of the benchmark programs: each program ends with the machine's load average (a busy
// machine explains a missed goal) and one line per goal in one form,
//   goal: WHAT: VALUE (within LIMIT): met
// which scripts/bench.sh collects from every program.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/RatioReporter.h"

namespace vantrel::bench {

/// @brief How a measured value meets its limit.
enum class Goal {
    Within,   ///< at most the limit
    Below,    ///< strictly less than the limit
    AtLeast,  ///< the limit or more
};

/// @brief Prints the load averages over 1, 5 and 15 minutes and the number of cores.
inline void PrintLoadAverage() {
    double load[3] = {};
    if (getloadavg(load, 3) == 3) {
        std::printf("load average: %.2f %.2f %.2f (%u cores)\n", load[0], load[1], load[2],
                    std::thread::hardware_concurrency());
    } else {
        std::printf("load average: unknown\n");
    }
}

/// @brief Prints one goal line; `value` of 0 or less means it was not measured (its benchmark
/// was filtered out or failed). `unit` follows the value and the limit ("x" for ratios).
inline void ReportGoal(const std::string& what, double value, Goal goal, double limit,
                       const std::string& unit = "x") {
    static constexpr const char* kWords[] = {"within", "below", "at least"};
    const char* word = kWords[static_cast<int>(goal)];
    if (!(value > 0.0)) {
        std::printf("goal: %s: not measured (%s %g%s)\n", what.c_str(), word, limit, unit.c_str());
        return;
    }
    const bool met = goal == Goal::Within  ? value <= limit
                     : goal == Goal::Below ? value < limit
                                           : value >= limit;
    std::printf("goal: %s: %.2f%s (%s %g%s): %s\n", what.c_str(), value, unit.c_str(), word, limit,
                unit.c_str(), met ? "met" : "MISSED");
}

/// @brief `a / b`, or 0 when either is missing.
inline double Ratio(double a, double b) {
    return a > 0.0 && b > 0.0 ? a / b : 0.0;
}

/// @brief Runs the registered benchmarks (with `defaults` before the command line's own
/// options, so that those win), then prints the load average and calls `goals` with the
/// results. Returns the program's exit status.
inline int RunBenchmarks(int argc, char** argv,
                         const std::function<void(const RatioReporter&)>& goals,
                         std::vector<std::string> defaults = {}) {
    std::vector<char*> args{argv[0]};
    for (std::string& d : defaults) {
        args.push_back(d.data());
    }
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 2;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintLoadAverage();
    goals(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace vantrel::bench
