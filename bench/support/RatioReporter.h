// A benchmark reporter that also keeps each benchmark's real and CPU time per iteration (the
// last run's, and the fastest of its repetitions) and its counters (of each aggregate too, such as
// "BM_X/repeats:5_median"), so that a benchmark program can print how two of its benchmarks
// compare.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace vantrel::bench {

/// @brief Console output plus the time per iteration of each benchmark run.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.iterations > 0) {
                perIteration_[run.benchmark_name()] = run.GetAdjustedRealTime();
                if (run.run_type == Run::RT_Iteration) {
                    const auto [it, fresh] =
                        fastest_.try_emplace(run.benchmark_name(), run.GetAdjustedRealTime());
                    if (!fresh) {
                        it->second = std::min(it->second, run.GetAdjustedRealTime());
                    }
                }
                cpuPerIteration_[run.benchmark_name()] = run.GetAdjustedCPUTime();
                for (const auto& [counter, value] : run.counters) {
                    counters_[run.benchmark_name() + "|" + counter] = value.value;
                }
            }
        }
    }
    /// @brief Time per iteration of the benchmark named `name`, in its time unit; 0 when it
    /// did not run.
    double Get(const std::string& name) const { return Find(perIteration_, name); }
    /// @brief The fastest repetition's time per iteration of `name`, in its time unit; 0 when
    /// it did not run.
    double GetFastest(const std::string& name) const { return Find(fastest_, name); }
    /// @brief The same in CPU time, which other work on a busy machine disturbs less.
    double GetCpu(const std::string& name) const { return Find(cpuPerIteration_, name); }
    /// @brief The value of the counter `counter` (such as "items_per_second") of the benchmark
    /// named `name`; 0 when it did not run or has no such counter.
    double GetCounter(const std::string& name, const std::string& counter) const {
        return Find(counters_, name + "|" + counter);
    }

  private:
    static double Find(const std::map<std::string, double>& times, const std::string& name) {
        const auto it = times.find(name);
        return it == times.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> perIteration_;
    std::map<std::string, double> fastest_;
    std::map<std::string, double> cpuPerIteration_;
    std::map<std::string, double> counters_;
};

}  // namespace vantrel::bench
