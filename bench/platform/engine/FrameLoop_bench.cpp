// Cost of the frame loop: an empty frame, and the extra cost of each idle component per frame.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "support/ScopedEngine.h"

namespace vantrel::engine {
namespace {

// A component with the default (empty) steps.
struct Idle : Component {};

constexpr double kStep = 1.0 / 30.0;

void BM_EmptyFrame(benchmark::State& state) {
    Log::SetStderr(false);
    const test::ScopedEngine fresh(kStep);
    for (auto _ : state) {
        Engine::Instance().RunFrame();
    }
}
BENCHMARK(BM_EmptyFrame);

// Frames with N idle components spread over N / 10 objects; the per-component counter is the
// frame's time divided by N.
void BM_IdleComponents(benchmark::State& state) {
    Log::SetStderr(false);
    const test::ScopedEngine fresh(kStep);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count / 10; ++i) {
        auto o = SceneObject::Create("idle");
        for (int j = 0; j < 10; ++j) {
            o->AddComponent<Idle>();
        }
    }
    Engine::Instance().RunFrame();  // first-frame steps out of the measurement
    for (auto _ : state) {
        Engine::Instance().RunFrame();
    }
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IdleComponents)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
}  // namespace vantrel::engine

BENCHMARK_MAIN();
