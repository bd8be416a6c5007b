// Cost of capturing a frame as PNG (done every frame when frames are written) and of decoding
// it back, on a 720 × 1280 screen of flat panels and a gradient, as UI frames look.
#include <benchmark/benchmark.h>

#include "platform/engine/ImageCodec.h"

namespace vantrel::engine {
namespace {

RgbaImage UiLikeFrame() {
    constexpr int kWidth = 720;
    constexpr int kHeight = 1280;
    RgbaImage frame{kWidth, kHeight, {}};
    frame.rgba.reserve(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool panel = (x / 120 + y / 160) % 2 == 0;
            const auto shade = static_cast<std::uint8_t>(y * 255 / kHeight);
            frame.rgba.insert(frame.rgba.end(),
                              {static_cast<std::uint8_t>(panel ? 30 : shade), 36,
                               static_cast<std::uint8_t>(panel ? 51 : 255 - shade), 255});
        }
    }
    return frame;
}

void BM_EncodeFramePng(benchmark::State& state) {
    const RgbaImage frame = UiLikeFrame();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = EncodePng(frame).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeFramePng)->Unit(benchmark::kMillisecond);

void BM_DecodeFramePng(benchmark::State& state) {
    const auto png = EncodePng(UiLikeFrame());
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeImage(png, {8192, 4096LL * 4096}));
    }
}
BENCHMARK(BM_DecodeFramePng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel::engine
