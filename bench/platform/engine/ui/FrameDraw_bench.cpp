// Drawing one 720 x 1280 frame: the example screen's draw list (frame 115 of the example's
// tour, the hero list at its end: 69 items, 303 quads) and a worst case (1,000 overlapping
// textured quads, 2,000 glyphs, 50 masks), each by the UI renderer on one thread and on four,
// and by SDL's SDL_RenderGeometry on the same items (one call per item, as the host drew
// before), against the floor of a memset and a memcpy of the frame. Prints the ratios, whether
// the example screen meets its goals (one thread within 10x the floor and at least 5x faster
// than SDL; four threads within 4x the floor), how far the pixels are from SDL's, and the
// machine's load average.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/ui/UiRenderer.h"
#include "support/DrawListFixture.h"
#include "support/Goals.h"

namespace vantrel::engine::ui {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

const bench::DrawListFixture& ExampleScreen() {
    static const bench::DrawListFixture f =
        bench::LoadDrawListFixture(std::string(VANTREL_BENCH_DIR) + "/example-frame.vdl");
    return f;
}

/// Texels that vary from one to the next, so no copy is a plain fill.
std::unique_ptr<engine::Texture2D> Pattern(int w, int h, engine::TextureFormat format,
                                           std::mt19937& random) {
    auto t = std::make_unique<engine::Texture2D>(w, h, format);
    std::vector<engine::Color32> texels(static_cast<std::size_t>(w * h));
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& c : texels) {
        c = {static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
             static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random))};
    }
    t->SetPixels(std::move(texels));
    return t;
}

void AddQuad(bench::DrawListFixture& f, std::size_t item, engine::Rect r, engine::Rect uv,
             engine::Color32 c) {
    auto& v = f.vertices[item];
    const auto base = static_cast<std::uint32_t>(v.size());
    const float xs[4] = {r.xMin(), r.xMin(), r.xMax(), r.xMax()};
    const float ys[4] = {r.yMin(), r.yMax(), r.yMax(), r.yMin()};
    const float us[4] = {uv.xMin(), uv.xMin(), uv.xMax(), uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMax(), uv.yMax(), uv.yMin()};
    for (int i = 0; i < 4; ++i) {
        UIVertex vertex;
        vertex.position = {xs[i], ys[i], 0};
        vertex.uv0 = {us[i], vs[i]};
        vertex.color = c;
        v.push_back(vertex);
    }
    for (const std::uint32_t i : {0U, 1U, 2U, 2U, 3U, 0U}) {
        f.indices[item].push_back(base + i);
    }
}

/// 1,000 textured quads of 48 to 160 pixels, stretched from a 64 x 64 sprite, half of them
/// tinted and faded; 2,000 glyphs of 12 x 16 pixels in 40 lines of text from a coverage atlas;
/// the items spread under 50 masks.
const bench::DrawListFixture& WorstCase() {
    static const bench::DrawListFixture f = [] {
        bench::DrawListFixture s;
        std::mt19937 random(1);
        s.textures.push_back(Pattern(64, 64, engine::TextureFormat::RGBA32, random));
        s.textures.push_back(Pattern(256, 256, engine::TextureFormat::Alpha8, random));
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        std::vector<engine::Rect> masks;
        for (int m = 0; m < 50; ++m) {
            masks.push_back({unit(random) * 400, unit(random) * 900, 320 + unit(random) * 300,
                             380 + unit(random) * 500});
        }
        constexpr std::size_t kQuads = 1000;
        constexpr std::size_t kLines = 40;
        s.vertices.resize(kQuads + kLines);
        s.indices.resize(kQuads + kLines);
        std::vector<const engine::Texture2D*> textures;
        for (std::size_t i = 0; i < kQuads; ++i) {
            const float side = 48 + unit(random) * 112;
            const engine::Color32 c = i % 2 == 0 ? engine::Color32{255, 255, 255, 255}
                                                 : engine::Color32{200, 230, 255, 180};
            AddQuad(s, i,
                    {unit(random) * (kWidth - side), unit(random) * (kHeight - side), side, side},
                    {0, 0, 1, 1}, c);
            textures.push_back(s.textures[0].get());
        }
        for (std::size_t line = 0; line < kLines; ++line) {
            const std::size_t item = kQuads + line;
            for (int g = 0; g < 50; ++g) {
                const int cell = static_cast<int>((line * 50 + static_cast<std::size_t>(g)) % 256);
                const engine::Rect uv{static_cast<float>(cell % 16) * 16.0f / 256.0f,
                                      static_cast<float>(cell / 16) * 16.0f / 256.0f,
                                      12.0f / 256.0f, 16.0f / 256.0f};
                AddQuad(s, item,
                        {10.0f + static_cast<float>(g) * 13.0f,
                         20.0f + static_cast<float>(line) * 31.0f, 12, 16},
                        uv, engine::Color32{20, 20, 40, 255});
            }
            textures.push_back(s.textures[1].get());
        }
        for (std::size_t i = 0; i < s.vertices.size(); ++i) {
            s.items.push_back(
                DrawItem{s.vertices[i], s.indices[i], textures[i],
                         i % 3 == 0 ? std::optional(masks[i % masks.size()]) : std::nullopt});
        }
        return s;
    }();
    return f;
}

const bench::DrawListFixture& Scene(int which) {
    return which == 0 ? ExampleScreen() : WorstCase();
}

void BM_Floor(benchmark::State& state) {
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(kWidth * kHeight));
    std::vector<std::uint32_t> copy(frame.size());
    for (auto _ : state) {
        std::memset(frame.data(), 0, frame.size() * 4);
        std::memcpy(copy.data(), frame.data(), frame.size() * 4);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

/// Arguments: the scene (0 the example, 1 the worst case) and the threads.
void BM_Renderer(benchmark::State& state) {
    const auto& scene = Scene(static_cast<int>(state.range(0)));
    UiRenderer renderer(kWidth, kHeight, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        renderer.Draw(scene.items);
    }
    state.counters["items"] = static_cast<double>(scene.items.size());
}
BENCHMARK(BM_Renderer)
    ->Args({0, 1})
    ->Args({0, 4})
    ->Args({1, 1})
    ->Args({1, 4})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

/// SDL's software renderer over a frame, with the scene's textures uploaded.
class SdlFrame {
  public:
    explicit SdlFrame(const bench::DrawListFixture& scene) : scene_(scene) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        for (const auto& t : scene.textures) {
            SDL_Texture* made =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                  t->width(), t->height());
            SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
            auto texels = t->pixels();
            if (t->format() == engine::TextureFormat::Alpha8) {
                for (auto& c : texels) {
                    c = {255, 255, 255, c.a};
                }
            }
            SDL_UpdateTexture(made, nullptr, texels.data(), t->width() * 4);
            textures_.push_back(made);
        }
        for (const auto& item : scene.items) {
            SDL_Texture* texture = nullptr;
            for (std::size_t i = 0; i < scene.textures.size(); ++i) {
                texture = scene.textures[i].get() == item.texture ? textures_[i] : texture;
            }
            itemTextures_.push_back(texture);
        }
    }
    ~SdlFrame() {
        for (SDL_Texture* t : textures_) {
            SDL_DestroyTexture(t);
        }
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SdlFrame(const SdlFrame&) = delete;
    SdlFrame& operator=(const SdlFrame&) = delete;

    /// One geometry call per item, cut to its clip, as the host drew before.
    void Draw() {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (std::size_t i = 0; i < scene_.items.size(); ++i) {
            const DrawItem& item = scene_.items[i];
            if (item.clip) {
                const PixelRect r = ClipPixels(*item.clip, kWidth, kHeight);
                const SDL_Rect clip{r.x, r.y, r.w, r.h};
                SDL_RenderSetClipRect(renderer_, &clip);
            } else {
                SDL_RenderSetClipRect(renderer_, nullptr);
            }
            const UIVertex& first = item.vertices.front();
            constexpr int stride = sizeof(UIVertex);
            SDL_RenderGeometryRaw(renderer_, itemTextures_[i], &first.position.x, stride,
                                  reinterpret_cast<const SDL_Color*>(&first.color), stride,
                                  &first.uv0.x, stride, static_cast<int>(item.vertices.size()),
                                  item.indices.data(), static_cast<int>(item.indices.size()), 4);
        }
        SDL_RenderFlush(renderer_);
    }
    const engine::Color32* pixels() const {
        return static_cast<const engine::Color32*>(surface_->pixels);
    }

  private:
    const bench::DrawListFixture& scene_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    std::vector<SDL_Texture*> itemTextures_;
};

void BM_SdlGeometry(benchmark::State& state) {
    SdlFrame frame(Scene(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        frame.Draw();
    }
}
BENCHMARK(BM_SdlGeometry)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

/// How far the renderer's frame is from SDL's: the largest difference in a channel, and the
/// pixels that differ by more than 8. Layers drift by a step or two each (SDL cuts its blend
/// products, pixman rounds them); where a mask cuts a stretched image, SDL moves its texels and
/// leaves gaps, which the renderer does not.
void PrintDifference(const bench::DrawListFixture& scene) {
    SdlFrame sdl(scene);
    sdl.Draw();
    UiRenderer renderer(kWidth, kHeight, 1);
    renderer.Draw(scene.items);
    const engine::Texture2D ours = renderer.Capture();
    int most = 0;
    int over = 0;
    for (std::size_t i = 0; i < ours.pixels().size(); ++i) {
        const engine::Color32 a = ours.pixels()[i];
        const engine::Color32 b = sdl.pixels()[i];
        const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        most = std::max(most, d);
        over += d > 8 ? 1 : 0;
    }
    std::printf(
        "  pixels against SDL's: largest channel difference %d, %d pixels differ by more "
        "than 8\n",
        most, over);
}

}  // namespace
}  // namespace vantrel::engine::ui

int main(int argc, char** argv) {
    using vantrel::bench::Goal;
    using vantrel::bench::RatioReporter;
    using vantrel::bench::ReportGoal;
    return vantrel::bench::RunBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        // Medians of five runs in real time: the four-thread figures need the wall clock.
        const double floor = reporter.Get("BM_Floor/repeats:5_median");
        const char* names[2] = {"example screen", "worst case"};
        for (int scene = 0; scene < 2; ++scene) {
            const std::string s = std::to_string(scene);
            const double one = reporter.Get("BM_Renderer/" + s + "/1/repeats:5/real_time_median");
            const double four = reporter.Get("BM_Renderer/" + s + "/4/repeats:5/real_time_median");
            const double sdl = reporter.Get("BM_SdlGeometry/" + s + "/repeats:5_median");
            if (floor <= 0 || one <= 0 || four <= 0 || sdl <= 0) {
                continue;
            }
            std::printf(
                "%s: floor (memset+memcpy) %.0f us, renderer %.0f us on 1 thread, %.0f us on "
                "4, SDL geometry %.0f us\n",
                names[scene], floor, one, four, sdl);
            if (scene == 0) {
                ReportGoal("example frame, 1 thread / floor", one / floor, Goal::Within, 10.0);
                ReportGoal("example frame, SDL geometry / 1 thread", sdl / one, Goal::AtLeast, 5.0);
                ReportGoal("example frame, 4 threads / floor", four / floor, Goal::Within, 4.0);
            } else {
                // Some 12 layers of stretched texels over every pixel: no goal, a figure to watch.
                std::printf(
                    "  1 thread / floor %.1fx; SDL / 1 thread %.1fx; 4 threads / floor %.1fx\n",
                    one / floor, sdl / one, four / floor);
            }
            vantrel::engine::ui::PrintDifference(vantrel::engine::ui::Scene(scene));
        }
    });
}
