// Rich text markup parsing from script-sized strings: the cost per byte stays flat from 1 KB
// to 64 KB (the scan is linear in the markup); the ratio of the two is printed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/Goals.h"
#include "ui/UIRichTextParser.h"

namespace {

std::string Markup(std::size_t bytes) {
    const std::string piece =
        "Gold <outline=2,3,#000000>100</outline> and <color=#00ff00>50</color> "
        "<gradient=#ffff00,#ff8000><text>gems</text></gradient>! ";
    std::string out;
    // Adds whole pieces only, so no tag is cut, then pads with x to the exact size. A piece is 126
    // bytes: for 1024 bytes, 8 pieces make 1008 and 16 x follow.
    while (out.size() + piece.size() <= bytes) {
        out += piece;
    }
    out.resize(bytes, 'x');
    return out;
}

void BM_ParseMarkup(benchmark::State& state) {
    const std::string markup = Markup(static_cast<std::size_t>(state.range(0)));
    vantrel::ui::UIRichTextParser parser;
    std::vector<vantrel::ui::UIRichTextEffect> stack;
    std::vector<vantrel::ui::UIRichTextEffect> effects;
    for (auto _ : state) {
        vantrel::ui::UIRichTextEffect eff;
        bool ret = false;
        stack.clear();
        effects.clear();
        parser.reset(markup);
        while (parser.parseEffect(stack, eff, ret)) {
            if (ret) {
                effects.push_back(eff);
            }
        }
        benchmark::DoNotOptimize(parser.displayText().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(markup.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseMarkup)->Arg(1 << 10)->Arg(8 << 10)->Arg(64 << 10)->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
    using namespace vantrel;
    return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
        // Bytes per second at each size; the cost per byte is its inverse.
        const double small = r.GetCounter("BM_ParseMarkup/1024", "bytes_per_second");
        const double large = r.GetCounter("BM_ParseMarkup/65536", "bytes_per_second");
        bench::ReportGoal("markup parse, cost per byte at 64 KB / at 1 KB",
                          bench::Ratio(small, large), bench::Goal::Within, 1.3);
    });
}
