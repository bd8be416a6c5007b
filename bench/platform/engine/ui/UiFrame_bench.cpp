// Cost of an idle UI frame: a screen of 1000 widgets whose meshes are all built (nothing is
// rebuilt) against the same frame with an empty canvas, the frame alone and with the draw
// list collected as for drawing. The ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/Image.h"
#include "support/Goals.h"
#include "support/ScopedEngine.h"

namespace vantrel::engine::ui {
namespace {

using engine::Engine;
using engine::SceneObject;

// A canvas of 720 x 1280 with `widgets` buttons (an image and a button each) in rows of 20.
std::shared_ptr<SceneObject> Screen(int widgets) {
    engine::Log::SetStderr(false);
    engine::Application::facts().screenWidth = 720;
    engine::Application::facts().screenHeight = 1280;
    auto canvas = SceneObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < widgets; ++i) {
        auto o = SceneObject::CreateUI("w", canvas.get());
        engine::RectTransform* r = o->rectTransform();
        r->SetSizeDelta({30, 20});
        r->SetAnchoredPosition(
            {static_cast<float>(i % 20) * 34 - 340, static_cast<float>(i / 20) * 24 - 600});
        o->AddComponent<Image>()->SetColor({0.2f, 0.5f, 0.9f, 1.0f});
        o->AddComponent<Button>();
    }
    Engine::Instance().RunFrames(2);  // first-frame steps and the first rebuild out of the way
    return canvas;
}

// Frames of a screen with `widgets` buttons; with `collect`, each frame also collects the draw
// list, as a drawn frame does.
void Frames(benchmark::State& state, int widgets, bool collect) {
    const test::ScopedEngine fresh(1.0 / 30.0);
    const auto canvas = Screen(widgets);
    DrawList list;
    for (auto _ : state) {
        Engine::Instance().RunFrame();
        if (collect) {
            list.Collect();
            benchmark::DoNotOptimize(list.items().data());
        }
    }
    state.counters["items"] = static_cast<double>(list.items().size());
}

void BM_EmptyFrame(benchmark::State& state) {
    Frames(state, 0, false);
}
BENCHMARK(BM_EmptyFrame);

void BM_IdleFrame1000Widgets(benchmark::State& state) {
    Frames(state, 1000, false);
}
BENCHMARK(BM_IdleFrame1000Widgets);

void BM_EmptyDrawnFrame(benchmark::State& state) {
    Frames(state, 0, true);
}
BENCHMARK(BM_EmptyDrawnFrame);

void BM_IdleDrawnFrame1000Widgets(benchmark::State& state) {
    Frames(state, 1000, true);
}
BENCHMARK(BM_IdleDrawnFrame1000Widgets);

}  // namespace
}  // namespace vantrel::engine::ui

int main(int argc, char** argv) {
    using namespace vantrel;
    return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
        bench::ReportGoal("idle frame of 1000 widgets / empty frame",
                          bench::Ratio(r.Get("BM_IdleFrame1000Widgets"), r.Get("BM_EmptyFrame")),
                          bench::Goal::Within, 1.2);
        bench::ReportGoal(
            "the same with the draw list collected",
            bench::Ratio(r.Get("BM_IdleDrawnFrame1000Widgets"), r.Get("BM_EmptyDrawnFrame")),
            bench::Goal::Within, 1.2);
    });
}
