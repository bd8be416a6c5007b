// Drawing a full frame of 1,000 quads on a phone-sized screen: through the toolkit (the canvas
// walk collects the draw list, the UI renderer draws it) against the same vertices handed to
// SDL_RenderGeometry directly, one call per quad as the renderer makes. Prints the ratio of the
// medians of CPU time (the goal is at most 1.3).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UiRenderer.h"
#include "support/Goals.h"
#include "support/ScopedEngine.h"

namespace vantrel::engine::ui {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kQuads = 1000;

/// A canvas of 1,000 half-transparent images of 40 x 40 pixels, in a grid over the screen
/// (so every pixel is drawn a few times, as on a busy screen), built and rebuilt once.
void BuildScene() {
    engine::Application::facts().screenWidth = kWidth;
    engine::Application::facts().screenHeight = kHeight;
    auto canvas = engine::SceneObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < kQuads; ++i) {
        auto o = engine::SceneObject::CreateUI("quad", canvas.get());
        engine::RectTransform* r = o->rectTransform();
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({0, 0});
        r->SetPivot({0, 0});
        r->SetSizeDelta({40, 40});
        r->SetAnchoredPosition({static_cast<float>((i * 37) % (kWidth - 40)),
                                static_cast<float>((i * 53) % (kHeight - 40))});
        o->AddComponent<Image>()->SetColor(
            {static_cast<float>(i % 7) / 7.0f, static_cast<float>(i % 5) / 5.0f, 0.5f, 0.8f});
    }
    engine::Engine::Instance().RunFrame();
}

void BM_ToolkitFrame(benchmark::State& state) {
    const test::ScopedEngine fresh(1.0 / 30.0);
    BuildScene();
    DrawList list;
    UiRenderer renderer(kWidth, kHeight);
    for (auto _ : state) {
        list.Collect();
        renderer.Draw(list.items());
    }
    state.counters["items"] = static_cast<double>(list.items().size());
}
BENCHMARK(BM_ToolkitFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_DirectGeometry(benchmark::State& state) {
    const test::ScopedEngine fresh(1.0 / 30.0);
    BuildScene();
    DrawList list;
    list.Collect();
    // The same triangles as SDL's own vertex type, made once.
    std::vector<std::vector<SDL_Vertex>> quads;
    std::vector<std::vector<int>> indices;
    for (const DrawItem& item : list.items()) {
        auto& q = quads.emplace_back();
        for (const UIVertex& v : item.vertices) {
            q.push_back({{v.position.x, v.position.y},
                         {v.color.r, v.color.g, v.color.b, v.color.a},
                         {v.uv0.x, v.uv0.y}});
        }
        indices.emplace_back(item.indices.begin(), item.indices.end());
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (std::size_t i = 0; i < quads.size(); ++i) {
            SDL_RenderGeometry(renderer, nullptr, quads[i].data(),
                               static_cast<int>(quads[i].size()), indices[i].data(),
                               static_cast<int>(indices[i].size()));
        }
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DirectGeometry)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
}  // namespace vantrel::engine::ui

int main(int argc, char** argv) {
    using namespace vantrel;
    return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
        // Medians of five runs each, in CPU time (the drawing is single-threaded): the machine
        // may be busy with other work. Real time is printed beside it.
        const std::string toolkit = "BM_ToolkitFrame/repeats:5_median";
        const std::string direct = "BM_DirectGeometry/repeats:5_median";
        std::printf("in real time: %.2fx\n", bench::Ratio(r.Get(toolkit), r.Get(direct)));
        bench::ReportGoal("1,000 quads through the toolkit / straight to SDL_RenderGeometry",
                          bench::Ratio(r.GetCpu(toolkit), r.GetCpu(direct)), bench::Goal::Within,
                          1.3);
    });
}
