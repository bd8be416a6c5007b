// Rich text rebuilds: a 1,000-character text with 50 effects against a plain text of the same
// display string, each rebuilt once per iteration (parse, layout and quads for the rich text;
// layout and quads for the plain one). The ratio and its goal are printed at the end.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "support/Goals.h"
#include "support/ScopedEngine.h"
#include "ui/UIRichText.h"

namespace {

using vantrel::engine::Engine;
using vantrel::engine::SceneObject;
using vantrel::ui::UIRichText;

// 50 effects over 20-character runs: outlines, gradients, shadows and hidden images in turn.
std::string Markup(std::string& display) {
    const char* opens[] = {"<outline=1,1,#000000>", "<gradient=#ffff00,#ff8000>", "<shadow>",
                           "<image>"};
    const char* closes[] = {"</outline>", "</gradient>", "</shadow>", "</image>"};
    std::string markup;
    for (int e = 0; e < 50; ++e) {
        std::string run = "word" + std::to_string(e % 10) + " text run ";
        run.resize(20, 'x');
        display += run;
        markup += opens[e % 4] + run + closes[e % 4];
    }
    return markup;
}

template <class T>
void Rebuild(benchmark::State& state, bool rich) {
    const vantrel::test::ScopedEngine fresh;
    std::string display;
    const std::string markup = Markup(display);
    auto o = SceneObject::CreateUI("text");
    o->rectTransform()->SetSizeDelta({1200, 900});
    auto text = o->AddComponent<T>(rich ? markup : display);
    Engine::Instance().RunFrame();
    for (auto _ : state) {
        text->Rebuild();
        benchmark::DoNotOptimize(text->mesh().vertices.data());
    }
}

void BM_RichText(benchmark::State& state) {
    Rebuild<UIRichText>(state, true);
}
void BM_PlainText(benchmark::State& state) {
    Rebuild<vantrel::engine::ui::Text>(state, false);
}
BENCHMARK(BM_RichText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainText)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    using namespace vantrel;
    return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
        bench::ReportGoal("rich text rebuild / plain text rebuild",
                          bench::Ratio(r.Get("BM_RichText"), r.Get("BM_PlainText")),
                          bench::Goal::Within, 2.0);
    });
}
