// Cost of the tweening library: one frame of 65,536 eased float tweens beside a plain loop that
// computes the same eased values into the same floats and beside a header-only tweening library
// doing the same, and starting facade tweens from Lua beside starting them from C++. The ratios (in
// CPU time) and their goals are printed after the runs.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <cstdint>
#include <string>
#include <vector>

#include "anim/AnimBindings.h"
#include "anim/CMotionHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaState.h"
#include "platform/tween/TweenManager.h"
#include "support/Goals.h"
#include "support/ScopedEngine.h"

namespace vantrel {
namespace {

constexpr int kTweens = 65536;
constexpr float kDuration = 2.0f;
constexpr int kStarts = 1000;

// One frame's step of `kTweens` tweens from 0 to i over 2 s (looping, so they never end).
void BM_EasedFloatTweens(benchmark::State& state) {
    const test::ScopedEngine fresh(1.0 / 60.0);
    engine::Engine::Instance().RunFrame();  // a frame time for the steps below
    auto& manager = tween::TweenManager::Instance();
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        manager.Start(&values[i], static_cast<float>(i), kDuration)
            .SetEase(tween::Ease::OutQuad)
            .SetLoops(-1);
    }
    for (auto _ : state) {
        manager.Update();
        benchmark::DoNotOptimize(values.data());
    }
    manager.KillAll();
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_EasedFloatTweens);

// The same values by hand, as tight as a float loop gets: each slot's progress through its run
// moves on by the frame's share of the duration and wraps at 1, then the same ease function.
void BM_PlainEasedLoop(benchmark::State& state) {
    std::vector<float> values(kTweens);
    std::vector<float> progress(kTweens);
    const float step = (1.0f / 60.0f) / kDuration;
    for (auto _ : state) {
        float end = 0.0f;
        for (int i = 0; i < kTweens; ++i) {
            float p = progress[i] + step;
            p -= p >= 1.0f ? 1.0f : 0.0f;
            progress[i] = p;
            values[i] = end * tween::Evaluate(tween::Ease::OutQuad, p);
            end += 1.0f;
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_PlainEasedLoop);

// A header-only tweening library as a second reference: the same tweens, stepped by the frame's
// share of the duration and sent back to the start when a run ends.
void BM_ReferenceLibrary(benchmark::State& state) {
    std::vector<float> values(kTweens);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        tweens.push_back(tweeny::from(0.0f)
                             .to(static_cast<float>(i))
                             .during(static_cast<std::uint32_t>(kDuration * 1000.0f))
                             .via(tweeny::easing::quadraticOut));
    }
    const float step = (1.0f / 60.0f) / kDuration;
    for (auto _ : state) {
        for (int i = 0; i < kTweens; ++i) {
            values[i] = tweens[i].step(step);
            if (tweens[i].progress() >= 1.0f) {
                tweens[i].seek(0.0f);
            }
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_ReferenceLibrary);

// `kStarts` LocalMove tweens with a completion step, from C++.
void BM_StartFromCpp(benchmark::State& state) {
    const test::ScopedEngine fresh;
    auto go = engine::SceneObject::Create("target");
    const anim::CMotionHelper mh;
    const lua::LuaFunction none;
    for (auto _ : state) {
        for (int i = 0; i < kStarts; ++i) {
            benchmark::DoNotOptimize(mh.LocalMove(go, {1, 2, 3}, 1, 1.0f, none));
        }
        tween::TweenManager::Instance().KillAll();
    }
    state.SetItemsProcessed(state.iterations() * kStarts);
}
BENCHMARK(BM_StartFromCpp);

// The same from a Lua loop through the binding.
void BM_StartFromLua(benchmark::State& state) {
    const test::ScopedEngine fresh;
    lua::LuaState lua;
    lua::RegisterEngineBindings(lua);
    anim::RegisterAnimBindings(lua);
    lua.SetGlobal("go", engine::SceneObject::Create("target"));
    lua.DoString(R"lua(
        local mh = CMotionHelper.new()
        local to = Vector3.new(1, 2, 3)
        function start(n)
            for _ = 1, n do mh:LocalMove(go, to, 1, 1.0, nil) end
        end
    )lua");
    for (auto _ : state) {
        lua.CallGlobal("start", kStarts);
        tween::TweenManager::Instance().KillAll();
    }
    state.SetItemsProcessed(state.iterations() * kStarts);
}
BENCHMARK(BM_StartFromLua);

// CPU time per iteration of `name` (the median when the runs were repeated).
double CpuTime(const bench::RatioReporter& reporter, const std::string& name) {
    const double median = reporter.GetCpu(name + "_median");
    return median > 0.0 ? median : reporter.GetCpu(name);
}

double CpuRatio(const bench::RatioReporter& reporter, const std::string& a, const std::string& b) {
    return bench::Ratio(CpuTime(reporter, a), CpuTime(reporter, b));
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
    using namespace vantrel;
    using bench::Goal;
    return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
        bench::ReportGoal("eased float tweens / plain loop",
                          CpuRatio(r, "BM_EasedFloatTweens", "BM_PlainEasedLoop"), Goal::Within,
                          2.0);
        bench::ReportGoal("eased float tweens / reference library",
                          CpuRatio(r, "BM_EasedFloatTweens", "BM_ReferenceLibrary"), Goal::Below,
                          1.0);
        bench::ReportGoal("tween starts from Lua / from C++",
                          CpuRatio(r, "BM_StartFromLua", "BM_StartFromCpp"), Goal::Within, 3.0);
    });
}
