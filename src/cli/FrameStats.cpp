// Frame statistics: medians and 99th percentiles by the nearest rank.
#include "cli/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantrel::cli {
namespace {

// Gathers the durations of each phase and condenses them into text. Add appends to the phase's
// list; Lines sorts a copy and lets Percentile pick from it. These names are indexed by the
// StatsPhase value, so both must keep the same order.
constexpr std::array<const char*, 5> kPhaseNames = {"scripts", "UI rebuild", "draw", "encode",
                                                    "present"};

/// The value below which `share` of the sorted `values` lie, by the nearest rank.
double Percentile(const std::vector<double>& sorted, double share) {
    // Of 10 values, share 0.5 gives rank 5 (index 4) and 0.99 gives rank 10 (index 9). The list
    // must not be empty, which Lines ensures by skipping phases without samples.
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

void FrameStats::Add(StatsPhase phase, double seconds) {
    samples_.at(static_cast<std::size_t>(phase)).push_back(seconds);
}

std::vector<std::string> FrameStats::Lines() const {
    std::vector<std::string> lines;
    for (std::size_t phase = 0; phase < kPhases; ++phase) {
        if (samples_[phase].empty()) {
            continue;
        }
        std::vector<double> sorted = samples_[phase];
        std::sort(sorted.begin(), sorted.end());
        constexpr double kMilliseconds = 1000.0;
        char line[128];
        std::snprintf(line, sizeof line, "stats: %s median %.2f ms p99 %.2f ms", kPhaseNames[phase],
                      Percentile(sorted, 0.5) * kMilliseconds,
                      Percentile(sorted, 0.99) * kMilliseconds);
        lines.emplace_back(line);
    }
    return lines;
}

}  // namespace vantrel::cli
