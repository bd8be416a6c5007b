// The renderer's rectangle paths against SDL's software renderer drawing the same items as
// triangles, and the same frame drawn by one thread and by several.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "platform/engine/ui/UiRenderer.h"

namespace vantrel::engine::ui {
namespace {

using engine::Color32;
using engine::Rect;
using engine::Texture2D;
using engine::Vector2;

/// Vertices and indices of a whole frame, and the items that view them.
struct Scene {
    std::vector<std::vector<UIVertex>> vertices;
    std::vector<std::vector<std::uint32_t>> indices;
    std::vector<const Texture2D*> textures;
    std::vector<std::optional<Rect>> clips;

    /// A quad over `r` with texture coordinates over `uv`, one colour per corner (lower left,
    /// upper left, upper right, lower right), appended to item `item` (a new one when past the
    /// last).
    void Quad(std::size_t item, Rect r, Rect uv, std::array<Color32, 4> colors) {
        if (item >= vertices.size()) {
            vertices.emplace_back();
            indices.emplace_back();
            textures.push_back(nullptr);
            clips.emplace_back();
        }
        auto& v = vertices[item];
        const auto base = static_cast<std::uint32_t>(v.size());
        const std::array<Vector2, 4> at = {Vector2{r.xMin(), r.yMin()},
                                           {r.xMin(), r.yMax()},
                                           {r.xMax(), r.yMax()},
                                           {r.xMax(), r.yMin()}};
        const std::array<Vector2, 4> uvs = {Vector2{uv.xMin(), uv.yMin()},
                                            {uv.xMin(), uv.yMax()},
                                            {uv.xMax(), uv.yMax()},
                                            {uv.xMax(), uv.yMin()}};
        for (std::size_t i = 0; i < 4; ++i) {
            UIVertex vertex;
            vertex.position = engine::Vector3(at[i]);
            vertex.color = colors[i];
            vertex.uv0 = uvs[i];
            v.push_back(vertex);
        }
        for (const std::uint32_t i : {0U, 1U, 2U, 2U, 3U, 0U}) {
            indices[item].push_back(base + i);
        }
    }

    std::vector<DrawItem> items() const {
        std::vector<DrawItem> out;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            out.push_back(DrawItem{vertices[i], indices[i], textures[i], clips[i]});
        }
        return out;
    }
};

/// The frame as SDL's software renderer draws the items, one geometry call each.
Texture2D DrawnBySdl(const Scene& scene, int width, int height, Color32 background) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer);
    std::vector<SDL_Texture*> made;
    for (const DrawItem& item : scene.items()) {
        SDL_Texture* texture = nullptr;
        if (item.texture != nullptr) {
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        item.texture->width(), item.texture->height());
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            auto texels = item.texture->pixels();
            if (item.texture->format() == engine::TextureFormat::Alpha8) {
                for (auto& t : texels) {
                    t = Color32{255, 255, 255, t.a};
                }
            }
            SDL_UpdateTexture(texture, nullptr, texels.data(), item.texture->width() * 4);
            made.push_back(texture);
        }
        if (item.clip) {
            const auto edge = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
            const SDL_Rect clip{edge(item.clip->xMin()), edge(item.clip->yMin()),
                                edge(item.clip->xMax()) - edge(item.clip->xMin()),
                                edge(item.clip->yMax()) - edge(item.clip->yMin())};
            SDL_RenderSetClipRect(renderer, &clip);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        const UIVertex& first = item.vertices.front();
        constexpr int stride = sizeof(UIVertex);
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), stride,
                              &first.uv0.x, stride, static_cast<int>(item.vertices.size()),
                              item.indices.data(), static_cast<int>(item.indices.size()), 4);
    }
    SDL_RenderFlush(renderer);
    std::vector<Color32> pixels(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const Color32*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<std::size_t>(y * width + x)] = row[x];
            pixels[static_cast<std::size_t>(y * width + x)].a = 255;
        }
    }
    for (SDL_Texture* t : made) {
        SDL_DestroyTexture(t);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    Texture2D frame(width, height);
    frame.SetPixels(std::move(pixels));
    return frame;
}

Texture2D DrawnBy(UiRenderer& renderer, const Scene& scene, Color32 background) {
    const auto items = scene.items();
    renderer.Draw(items, background);
    return renderer.Capture();
}

/// The largest difference of any channel of any pixel, and where.
struct Difference {
    int most = 0;
    int x = 0;
    int y = 0;
};

Difference Compare(const Texture2D& a, const Texture2D& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Color32 p = a.pixels()[static_cast<std::size_t>(y * a.width() + x)];
            const Color32 q = b.pixels()[static_cast<std::size_t>(y * a.width() + x)];
            const int most =
                std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            if (most > d.most) {
                d = {most, x, y};
            }
        }
    }
    return d;
}

/// Sharp texels of random colours and alpha, so that a texel picked one off shows.
Texture2D Noise(int w, int h, std::mt19937& random, engine::TextureFormat format) {
    Texture2D t(w, h, format);
    std::vector<Color32> texels(static_cast<std::size_t>(w * h));
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& c : texels) {
        c = Color32{static_cast<std::uint8_t>(byte(random)),
                    static_cast<std::uint8_t>(byte(random)),
                    static_cast<std::uint8_t>(byte(random)),
                    static_cast<std::uint8_t>(byte(random) < 64 ? 255 : byte(random))};
        if (format == engine::TextureFormat::Alpha8) {
            c = Color32{0, 0, 0, c.a};
        }
    }
    t.SetPixels(std::move(texels));
    return t;
}

constexpr int kWidth = 96;
constexpr int kHeight = 160;
constexpr Color32 kBackground{20, 40, 60, 255};

/// `count` items of random rectangle quads over the frame, the first of kind `firstKind`: fills,
/// copies of parts of `image` (on whole texels and between them, shrunk and stretched) and
/// glyph copies from `glyphs`, tinted and faded, some of several quads, some half off the
/// frame, some clipped (a stretched copy only when `clipScaled`).
Scene RandomRectangles(std::mt19937& random, const Texture2D& image, const Texture2D& glyphs,
                       std::size_t count, std::size_t firstKind, bool clipScaled) {
    Scene s;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_int_distribution<int> byte(0, 255);
    auto colour = [&] {
        const int kind = byte(random) % 4;
        const auto a = static_cast<std::uint8_t>(kind == 0 ? 255 : byte(random));
        if (kind == 1) {
            return Color32{255, 255, 255, a};
        }
        return Color32{static_cast<std::uint8_t>(byte(random)),
                       static_cast<std::uint8_t>(byte(random)),
                       static_cast<std::uint8_t>(byte(random)), a};
    };
    for (std::size_t item = 0; item < count; ++item) {
        const int kind = static_cast<int>((item + firstKind) % 3);
        const Texture2D* texture = kind == 0 ? nullptr : (kind == 1 ? &image : &glyphs);
        const int quads = 1 + byte(random) % 3;
        const Color32 c = colour();
        bool scaled = false;
        for (int q = 0; q < quads; ++q) {
            const float w = 1.0f + unit(random) * 50.0f;
            const float h = 1.0f + unit(random) * 50.0f;
            const Rect r{unit(random) * (kWidth + 20) - 20, unit(random) * (kHeight + 20) - 20, w,
                         h};
            Rect uv{0, 0, 1, 1};
            if (texture != nullptr) {
                const auto tw = static_cast<float>(texture->width());
                const auto th = static_cast<float>(texture->height());
                // Whole texels most of the time, as sprites and glyphs have them.
                const bool whole = byte(random) % 4 != 0;
                float u0 = unit(random) * 0.7f;
                float v0 = unit(random) * 0.7f;
                float uw = 0.05f + unit(random) * (0.95f - u0);
                float vh = 0.05f + unit(random) * (0.95f - v0);
                if (whole) {
                    u0 = std::floor(u0 * tw) / tw;
                    v0 = std::floor(v0 * th) / th;
                    uw = std::max(std::floor(uw * tw), 1.0f) / tw;
                    vh = std::max(std::floor(vh * th), 1.0f) / th;
                }
                uv = {u0, v0, uw, vh};
                scaled = scaled || std::abs(uw * tw - w) > 0.5f || std::abs(vh * th - h) > 0.5f;
            }
            s.Quad(item, r, uv, {c, c, c, c});
        }
        s.textures[item] = texture;
        if (byte(random) % 3 == 0 && (clipScaled || !scaled)) {
            s.clips[item] = Rect{unit(random) * kWidth, unit(random) * kHeight,
                                 unit(random) * kWidth, unit(random) * kHeight};
        }
    }
    return s;
}

// One item at a time: SDL cuts each blend's products to whole steps where pixman rounds, so
// layers (an item's quads may overlap) drift apart by a step or two each; a texel or pixel
// placed amiss differs by far more.
TEST(SpanDrawingTest, RectangleQuadsLookAsSdlDrawsThem) {
    std::mt19937 random(7);
    const Texture2D image = Noise(24, 20, random, engine::TextureFormat::RGBA32);
    const Texture2D glyphs = Noise(30, 13, random, engine::TextureFormat::Alpha8);
    UiRenderer renderer(kWidth, kHeight, 1);
    for (std::size_t round = 0; round < 300; ++round) {
        const Scene scene = RandomRectangles(random, image, glyphs, 1, round, false);
        const Difference d = Compare(DrawnBy(renderer, scene, kBackground),
                                     DrawnBySdl(scene, kWidth, kHeight, kBackground));
        ASSERT_LE(d.most, 6) << "round " << round << " at " << d.x << "," << d.y;
    }
}

/// Quads that the rectangle paths leave to the triangles: a rotated one, one of uneven
/// corner colours, one whose texture is mapped mirrored, one with texture coordinates past
/// the texture.
Scene GeneralQuads(const Texture2D& image) {
    Scene s;
    const Color32 c{200, 120, 40, 200};
    s.Quad(0, {10, 10, 40, 30}, {0, 0, 1, 1}, {c, c, Color32{10, 200, 90, 255}, c});
    s.Quad(1, {30, 60, 50, 40}, {1, 0, -1, 1}, {c, c, c, c});
    s.textures[1] = &image;
    s.Quad(2, {5, 100, 60, 50}, {-0.5f, 0, 2, 1}, {c, c, c, c});
    s.textures[2] = &image;
    s.Quad(3, {0, 0, 1, 1}, {0, 0, 1, 1}, {c, c, c, c});
    const std::array<Vector2, 4> turned = {Vector2{48, 20}, {20, 48}, {48, 76}, {76, 48}};
    for (std::size_t i = 0; i < 4; ++i) {
        s.vertices[3][i].position = engine::Vector3(turned[i]);
    }
    s.textures[3] = &image;
    return s;
}

TEST(SpanDrawingTest, TheFrameIsTheSameOnOneThreadAndOnSeveral) {
    std::mt19937 random(11);
    const Texture2D image = Noise(24, 20, random, engine::TextureFormat::RGBA32);
    const Texture2D glyphs = Noise(30, 13, random, engine::TextureFormat::Alpha8);
    Scene scene = RandomRectangles(random, image, glyphs, 60, 0, true);
    const Scene general = GeneralQuads(image);
    for (std::size_t i = 0; i < general.vertices.size(); ++i) {
        scene.vertices.push_back(general.vertices[i]);
        scene.indices.push_back(general.indices[i]);
        scene.textures.push_back(general.textures[i]);
        scene.clips.push_back(i % 2 == 0 ? std::optional<Rect>{} : Rect{0, 30, 90, 70});
    }
    UiRenderer one(kWidth, kHeight, 1);
    const Texture2D want = DrawnBy(one, scene, kBackground);
    for (const int threads : {2, 3, 4}) {
        UiRenderer several(kWidth, kHeight, threads);
        ASSERT_EQ(several.threads(), threads);
        // Twice: the second frame draws through what the first one converted and kept.
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_EQ(DrawnBy(several, scene, kBackground).pixels(), want.pixels())
                << threads << " threads, frame " << frame;
        }
    }
}

TEST(SpanDrawingTest, TrianglesLookAsSdlDrawsThem) {
    std::mt19937 random(5);
    const Texture2D image = Noise(24, 20, random, engine::TextureFormat::RGBA32);
    const Scene scene = GeneralQuads(image);
    UiRenderer renderer(kWidth, kHeight, 3);
    const Difference d = Compare(DrawnBy(renderer, scene, kBackground),
                                 DrawnBySdl(scene, kWidth, kHeight, kBackground));
    EXPECT_EQ(d.most, 0) << "at " << d.x << "," << d.y;
}

// A stretched image cut by a mask keeps, inside the mask, the texels it shows uncut.
TEST(SpanDrawingTest, AClipCutsAStretchedCopyWithoutMovingItsTexels) {
    std::mt19937 random(3);
    const Texture2D image = Noise(7, 5, random, engine::TextureFormat::RGBA32);
    Scene scene;
    const Color32 white{255, 255, 255, 255};
    scene.Quad(0, {3.4f, 2.2f, 61.7f, 83.1f}, {0, 0, 1, 1}, {white, white, white, white});
    scene.textures[0] = &image;
    UiRenderer renderer(kWidth, kHeight, 1);
    const Texture2D whole = DrawnBy(renderer, scene, kBackground);
    const Rect clip{17.3f, 25.6f, 23.9f, 31.2f};
    scene.clips[0] = clip;
    const Texture2D cut = DrawnBy(renderer, scene, kBackground);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool inside =
                clip.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            const auto at = static_cast<std::size_t>(y * kWidth + x);
            ASSERT_EQ(cut.pixels()[at], inside ? whole.pixels()[at] : kBackground) << x << "," << y;
        }
    }
}

// Tinted texels are kept between frames: a new colour or changed texels must not draw the old.
TEST(SpanDrawingTest, TintedCopiesFollowTheirColourAndTexels) {
    Texture2D image(2, 2);
    image.SetPixels(std::vector<Color32>(4, Color32{255, 255, 255, 255}));
    UiRenderer renderer(8, 8, 1);
    auto tinted = [&](Color32 tint) {
        Scene s;
        s.Quad(0, {0, 0, 4, 4}, {0, 0, 1, 1}, {tint, tint, tint, tint});
        s.textures[0] = &image;
        return DrawnBy(renderer, s, Color32{0, 0, 0, 255}).pixels()[0];
    };
    EXPECT_EQ(tinted({255, 0, 0, 255}), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(tinted({255, 0, 0, 255}), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(tinted({0, 255, 0, 255}), (Color32{0, 255, 0, 255}));
    image.SetPixels(std::vector<Color32>(4, Color32{0, 0, 255, 255}));
    EXPECT_EQ(tinted({0, 255, 255, 255}), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace vantrel::engine::ui
