// Frame statistics: nearest-rank medians and 99th percentiles, one line per phase that ran, in
// the phases' order whatever order they were recorded in.
#include "cli/FrameStats.h"

#include <gtest/gtest.h>

namespace vantrel::cli {
namespace {

TEST(FrameStats, OneLinePerPhaseThatRanWithItsMedianAndP99) {
    FrameStats stats;
    EXPECT_TRUE(stats.Lines().empty());
    // 100 present times of 1..100 ms, shuffled: the median is the 50th, p99 the 99th.
    for (int i = 0; i < 100; ++i) {
        stats.Add(StatsPhase::Present, ((i * 37) % 100 + 1) / 1000.0);
    }
    for (const double ms : {3.0, 1.0, 2.0}) {
        stats.Add(StatsPhase::Draw, ms / 1000.0);
    }
    stats.Add(StatsPhase::Scripts, 0.00025);
    EXPECT_EQ(stats.Lines(), (std::vector<std::string>{
                                 "stats: scripts median 0.25 ms p99 0.25 ms",
                                 "stats: draw median 2.00 ms p99 3.00 ms",
                                 "stats: present median 50.00 ms p99 99.00 ms",
                             }));
}

}  // namespace
}  // namespace vantrel::cli
