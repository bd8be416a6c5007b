// Capture rate: frames per second that `--capture DIR --every 1` can keep up with at 720 x 1280,
// with the PNG encoding on 1 and on 4 worker threads. Every frame differs (a list of rows with
// text-like marks that scrolls by a few pixels each frame), and each one is copied as the frame
// loop copies it, encoded and written to a temporary folder. The figures, the goal and the
// machine's load are printed at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/ui/ScreenCaptureWriter.h"
#include "support/Goals.h"

namespace vantrel::engine::ui {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
/// Distinct frames made before timing, reused in turn.
constexpr int kFrames = 32;
constexpr double kGoalFps = 60.0;

/// A screen of list rows (panels, a badge and rows of glyph-like marks) scrolled by `offset`.
engine::Texture2D ListFrame(int offset) {
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const int row = (y + offset) / 98;
        const int inRow = (y + offset) % 98;
        for (int x = 0; x < kWidth; ++x) {
            engine::Color32 c{30, 34, 51, 255};
            if (inRow > 10 && x > 20 && x < 700) {
                c = {38, 46, 68, 255};
                const bool text = inRow > 30 && inRow < 62 && x > 44 && x < 420;
                if (text && ((x * 7 + inRow * 3 + row * 11) % 13 < 5)) {
                    c = {230, 232, 240, 255};
                }
                if (x > 556 && x < 680 && inRow > 20 && inRow < 68) {
                    c = {static_cast<std::uint8_t>(row * 40), 110, 200, 255};
                }
            }
            pixels[static_cast<std::size_t>(y) * kWidth + x] = c;
        }
    }
    engine::Texture2D frame(kWidth, kHeight);
    frame.SetPixels(std::move(pixels));
    return frame;
}

const std::vector<engine::Texture2D>& Frames() {
    static const std::vector<engine::Texture2D> frames = [] {
        std::vector<engine::Texture2D> made;
        for (int i = 0; i < kFrames; ++i) {
            made.push_back(ListFrame(i * 7));
        }
        return made;
    }();
    return frames;
}

void BM_CaptureFrames(benchmark::State& state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("vantrel-capture-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto& frames = Frames();
    std::int64_t captured = 0;
    {
        ScreenCaptureWriter writer(threads);
        for (auto _ : state) {
            const std::size_t i = static_cast<std::size_t>(captured) % frames.size();
            writer.Add(dir / ("frame-" + std::to_string(i) + ".png"), frames[i]);
            ++captured;
        }
        writer.Flush();  // the last frames count too
    }
    std::filesystem::remove_all(dir);
    state.SetItemsProcessed(captured);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_CaptureFrames)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantrel::engine::ui

int main(int argc, char** argv) {
    using vantrel::bench::RatioReporter;
    return vantrel::bench::RunBenchmarks(argc, argv, [](const RatioReporter& r) {
        const double one = r.GetCounter("BM_CaptureFrames/1/real_time", "items_per_second");
        const double four = r.GetCounter("BM_CaptureFrames/4/real_time", "items_per_second");
        std::printf(
            "capture rate at %dx%d, every frame different: %.1f frames/s on 1 thread, "
            "%.1f on 4\n",
            vantrel::engine::ui::kWidth, vantrel::engine::ui::kHeight, one, four);
        vantrel::bench::ReportGoal("frames captured per second on 4 threads", four,
                                   vantrel::bench::Goal::AtLeast, vantrel::engine::ui::kGoalFps,
                                   " frames/s");
    });
}
