// Cost of the frame loop: an empty frame, and the extra cost of each idle component per frame,
// which stays the same at 10,000 components as at 1,000 (the ratio is printed). The program
// also holds the frame capture benchmarks.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "support/Goals.h"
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

int main(int argc, char** argv) {
    using vantrel::bench::Goal;
    return vantrel::bench::RunBenchmarks(argc, argv, [](const vantrel::bench::RatioReporter& r) {
        vantrel::bench::ReportGoal(
            "idle components, cost per component at 10,000 / at 1,000",
            vantrel::bench::Ratio(r.GetCounter("BM_IdleComponents/10000", "per_component"),
                                  r.GetCounter("BM_IdleComponents/1000", "per_component")),
            Goal::Within, 1.3);
        // A frame written at every frame must not take the frame's time (16.7 ms at 60 frames
        // a second).
        vantrel::bench::ReportGoal("PNG capture of a 720 x 1280 frame",
                                   r.GetCpu("BM_EncodeFramePng"), Goal::Within, 16.7, " ms");
    });
}
