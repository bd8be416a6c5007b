// Cost of the scheduler: one pass over many running trees, and building and disposing a tree
// from warm pools.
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
#include "support/ScopedEngine.h"

namespace vantrel {
namespace {

// One engine frame with `range(0)` forever trees (a spawn of a delay and an event) running.
void BM_PassOverRunningTrees(benchmark::State& state) {
    const test::ScopedEngine fresh(1.0 / 30.0);
    auto mgr = CActionMgr::Instance();
    mgr->Init();
    int calls = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        mgr->RunAction(CRepeatForeverContainer::Allocate(
            CSpawnContainer::Allocate()
                ->Append(CDelayAction::Allocate(0.1f))
                ->Append(CEventAction::Allocate([&calls] { ++calls; }))));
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
    CActionMgr::Instance()->Init();
    while (state.KeepRunning()) {
        auto* seq = CSequenceContainer::Allocate()
                        ->Append(CDelayAction::Allocate(0.5f))
                        ->Append(CEventAction::Allocate([] {}));
        benchmark::DoNotOptimize(seq);
        seq->Dispose();
    }
}
BENCHMARK(BM_BuildAndDisposeTree);

}  // namespace
}  // namespace vantrel

BENCHMARK_MAIN();
