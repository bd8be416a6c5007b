// The list's pool of copies: making n objects ahead. Reports the fitted complexity, which
// should be linear (oN): the pool looks recorded objects up by hash, not by a walk; the cost
// per object at 64 times the objects is printed with its goal.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Pool.h"
#include "support/Goals.h"

namespace {

void BM_PoolCreate(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        vantrel::core::Pool<std::shared_ptr<int>> pool(n, [] { return std::make_shared<int>(0); });
        pool.create();
        benchmark::DoNotOptimize(pool.fetch());
    }
    state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(BM_PoolCreate)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    using namespace vantrel;
    return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
        bench::ReportGoal("pool creation, cost per object at 65,536 / at 1,024",
                          bench::Ratio(r.GetCpu("BM_PoolCreate/65536") / 65536,
                                       r.GetCpu("BM_PoolCreate/1024") / 1024),
                          bench::Goal::Within, 1.5);
    });
}
