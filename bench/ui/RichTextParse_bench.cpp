// Rich text markup parsing from script-sized strings: the cost per byte stays flat from 1 KB
// to 64 KB (the scan is linear in the markup).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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
    vantrel::UIRichTextParser parser;
    std::vector<vantrel::UIRichTextEffect> stack;
    std::vector<vantrel::UIRichTextEffect> effects;
    for (auto _ : state) {
        vantrel::UIRichTextEffect eff;
        bool ret = false;
        // Clearing keeps the capacity, so later iterations need not grow the vectors again, and no
        // effect left from the last pass leaks into this one.
        stack.clear();
        effects.clear();
        parser.reset(markup);
        while (parser.parseEffect(stack, eff, ret)) {
            // A step can succeed without yielding an effect; eff is stored only when ret is set.
            if (ret) {
                effects.push_back(eff);
            }
        }
        benchmark::DoNotOptimize(parser.displayText().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(markup.size()));
    // Gives the linear fit requested at registration its N.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseMarkup)->Arg(1 << 10)->Arg(8 << 10)->Arg(64 << 10)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
