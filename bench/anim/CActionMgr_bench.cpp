// Cost of the scheduler: one pass over many running trees, and building and disposing a tree
// from warm pools. The pass costs the same per tree at 1,000 trees as at 100 (it walks the
// running trees once); the ratio of the two is printed.
#include <benchmark/benchmark.h>

#include "anim/CActionMgr.h"
#include "anim/CDelayAction.h"
#include "anim/CEventAction.h"
#include "anim/CRepeatForeverContainer.h"
#include "anim/CSequenceContainer.h"
#include "anim/CSpawnContainer.h"
#include "core/CDefaultPool.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/Goals.h"
#include "support/ScopedEngine.h"

namespace vantrel {
namespace {

// One engine frame with `range(0)` forever trees (a spawn of a delay and an event) running.
void BM_PassOverRunningTrees(benchmark::State& state) {
    const test::ScopedEngine fresh(1.0 / 30.0);
    auto mgr = anim::CActionMgr::Instance();
    mgr->Init();
    int calls = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        mgr->RunAction(anim::CRepeatForeverContainer::Allocate(
            anim::CSpawnContainer::Allocate()
                ->Append(anim::CDelayAction::Allocate(0.1f))
                ->Append(anim::CEventAction::Allocate([&calls] { ++calls; }))));
    }
    while (state.KeepRunning()) {
        engine::Engine::Instance().RunFrame();
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PassOverRunningTrees)->Arg(10)->Arg(100)->Arg(1000);

// Allocating a three-node sequence from warm pools and disposing it.
void BM_BuildAndDisposeTree(benchmark::State& state) {
    anim::CActionMgr::Instance()->Init();
    while (state.KeepRunning()) {
        auto* seq = anim::CSequenceContainer::Allocate()
                        ->Append(anim::CDelayAction::Allocate(0.5f))
                        ->Append(anim::CEventAction::Allocate([] {}));
        benchmark::DoNotOptimize(seq);
        seq->Dispose();
    }
}
BENCHMARK(BM_BuildAndDisposeTree);

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
    using vantrel::bench::Goal;
    return vantrel::bench::RunBenchmarks(argc, argv, [](const vantrel::bench::RatioReporter& r) {
        // Time per tree: the pass's time over the number of trees.
        const double ratio = vantrel::bench::Ratio(r.GetCpu("BM_PassOverRunningTrees/1000") / 1000,
                                                   r.GetCpu("BM_PassOverRunningTrees/100") / 100);
        vantrel::bench::ReportGoal("pass over running trees, cost per tree at 1,000 / at 100",
                                   ratio, Goal::Within, 1.3);
    });
}
