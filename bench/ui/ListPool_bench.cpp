// The list's pool of copies: making n objects ahead. Reports the fitted complexity, which
// should be linear (oN): the pool looks recorded objects up by hash, not by a walk.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Pool.h"

namespace {

void BM_PoolCreate(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        vantrel::Pool<std::shared_ptr<int>> pool(n, [] { return std::make_shared<int>(0); });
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

BENCHMARK_MAIN();
