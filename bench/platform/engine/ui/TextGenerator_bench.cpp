// Cost of laying text out: a wrapped paragraph of Latin and Chinese with tags (glyphs already
// in the atlas, as for a label whose text changes every frame), and a preferred width. A
// paragraph ten times as long costs no more per character (the ratio is printed).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/ui/TextGenerator.h"
#include "support/Goals.h"

namespace vantrel::engine::ui {
namespace {

std::string Paragraph(int repeats) {
    std::string s;
    for (int i = 0; i < repeats; ++i) {
        s +=
            "Gold <color=#ffcc00>1200</color> <b>bonus</b> \xE6\xAD\xA3\xE5\x9C\xA8\xE6\x9B\xB4"
            "\xE6\x96\xB0\xE8\xB5\x84\xE6\xBA\x90\xEF\xBC\x8C\xE8\xAF\xB7\xE7\xA8\x8D\xE5\x80\x99 ";
    }
    return s;
}

TextSettings Box() {
    TextSettings s;
    s.extents = {320.0f, 2000.0f};
    s.fontSize = 20;
    s.alignment = TextAnchor::MiddleCenter;
    return s;
}

void BM_PopulateParagraph(benchmark::State& state) {
    const std::string text = Paragraph(static_cast<int>(state.range(0)));
    const TextSettings settings = Box();
    TextGenerator g;
    g.Populate(text, settings);  // fills the atlas once
    for (auto _ : state) {
        g.Populate(text, settings);
        benchmark::DoNotOptimize(g.vertices().data());
    }
    state.counters["chars"] = static_cast<double>(g.characterCount());
}
BENCHMARK(BM_PopulateParagraph)->Arg(1)->Arg(10)->Arg(100);

void BM_PreferredWidth(benchmark::State& state) {
    const std::string text = Paragraph(1);
    const TextSettings settings = Box();
    TextGenerator g;
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.PreferredWidth(text, settings));
    }
}
BENCHMARK(BM_PreferredWidth);

/// @brief Time per character of the paragraph repeated `repeats` times.
double PerCharacter(const bench::RatioReporter& r, int repeats) {
    const std::string name = "BM_PopulateParagraph/" + std::to_string(repeats);
    return bench::Ratio(r.GetCpu(name), r.GetCounter(name, "chars"));
}

}  // namespace
}  // namespace vantrel::engine::ui

int main(int argc, char** argv) {
    using namespace vantrel;
    return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
        bench::ReportGoal(
            "paragraph layout, cost per character at 100 repeats / at 10",
            bench::Ratio(engine::ui::PerCharacter(r, 100), engine::ui::PerCharacter(r, 10)),
            bench::Goal::Within, 1.3);
    });
}
