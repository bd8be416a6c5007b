// The UI renderer on hand-made draw items: orientation, colours and blending, textures and their
// upload cache, clip rectangles, and items it must refuse without harm.
#include "platform/engine/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vantrel::engine::ui {
namespace {

using engine::Color32;
using engine::Rect;
using engine::Texture2D;
using engine::Vector2;

/// Owns the vertices and indices that a draw item views.
struct Mesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    const Texture2D* texture = nullptr;
    std::optional<Rect> clip;

    DrawItem item() const { return DrawItem{vertices, indices, texture, clip}; }
};

/// A quad over `r` (screen pixels, y up) with one colour per corner (lower left, upper left,
/// upper right, lower right) and texture coordinates over the whole texture.
Mesh Quad(Rect r, std::array<Color32, 4> colors) {
    Mesh m;
    const std::array<Vector2, 4> corners = {Vector2{r.xMin(), r.yMin()},
                                            {r.xMin(), r.yMax()},
                                            {r.xMax(), r.yMax()},
                                            {r.xMax(), r.yMin()}};
    const std::array<Vector2, 4> uvs = {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        UIVertex v;
        v.position = engine::Vector3(corners[i]);
        v.color = colors[i];
        v.uv0 = uvs[i];
        m.vertices.push_back(v);
    }
    m.indices = {0, 1, 2, 2, 3, 0};
    return m;
}

Mesh Quad(Rect r, Color32 c) {
    return Quad(r, {c, c, c, c});
}

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

Color32 At(const Texture2D& frame, int x, int y) {
    return frame.pixels()[static_cast<std::size_t>(y * frame.width() + x)];
}

/// The pixel is `want` within `tolerance` in every channel.
::testing::AssertionResult Near(Color32 got, Color32 want, int tolerance = 1) {
    const bool near =
        std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance;
    if (near) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel " << int{got.r} << "," << int{got.g} << "," << int{got.b} << "," << int{got.a}
           << " is not " << int{want.r} << "," << int{want.g} << "," << int{want.b} << ","
           << int{want.a};
}

Texture2D Draw(UiRenderer& r, const std::vector<Mesh>& meshes, Color32 background = kBlack) {
    std::vector<DrawItem> items;
    for (const auto& m : meshes) {
        items.push_back(m.item());
    }
    r.Draw(items, background);
    return r.Capture();
}

/// Number of pixels of `frame` that are not `c`.
int CountOther(const Texture2D& frame, Color32 c) {
    int n = 0;
    for (const auto& p : frame.pixels()) {
        n += p == c ? 0 : 1;
    }
    return n;
}

TEST(UiRendererTest, ScreenPositionsAreYUpFromTheLowerLeftAndPngsHaveTheTopRowFirst) {
    UiRenderer r(8, 6);
    const auto frame = Draw(r, {Quad({0, 0, 2, 1}, kRed)});
    EXPECT_EQ(At(frame, 0, 0), kRed);
    EXPECT_EQ(At(frame, 1, 0), kRed);
    EXPECT_EQ(At(frame, 2, 0), kBlack);
    EXPECT_EQ(At(frame, 0, 1), kBlack);
    EXPECT_EQ(CountOther(frame, kBlack), 2);

    // In the PNG the red pixels are on the last row.
    Texture2D png(1, 1);
    ASSERT_TRUE(png.LoadImage(frame.EncodeToPNG()));
    EXPECT_EQ(png.pixels(), frame.pixels());
}

TEST(UiRendererTest, LaterItemsDrawOverEarlierOnesAndBlendByAlpha) {
    UiRenderer r(10, 10);
    // Corners of slightly different colours keep SDL from drawing the quad as a filled
    // rectangle: both triangles of it must cover each pixel exactly once, the diagonal too.
    const Color32 a{0, 0, 255, 128};
    const Color32 b{0, 1, 255, 128};
    const auto frame = Draw(r, {Quad({0, 0, 10, 10}, kRed), Quad({0, 0, 10, 10}, {a, b, a, b})});
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const Color32 p = At(frame, x, y);
            ASSERT_NEAR(p.r, 127, 2) << x << "," << y;
            ASSERT_NEAR(p.b, 128, 2) << x << "," << y;
            ASSERT_EQ(p.a, 255);
        }
    }
}

TEST(UiRendererTest, VertexColoursAreInterpolated) {
    UiRenderer r(64, 4);
    const auto frame = Draw(r, {Quad({0, 0, 64, 4}, {kRed, kRed, kBlue, kBlue})});
    EXPECT_GT(At(frame, 0, 1).r, 240);
    EXPECT_GT(At(frame, 63, 1).b, 240);
    const Color32 mid = At(frame, 32, 1);
    EXPECT_NEAR(mid.r, 128, 12);
    EXPECT_NEAR(mid.b, 128, 12);
}

TEST(UiRendererTest, TexturesMapFromTheLowerLeftTintedByTheVertexColour) {
    // Quadrants: red lower left, green lower right, blue upper left, white upper right.
    Texture2D tex(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool right = x >= 8;
            const bool top = y >= 8;
            tex.SetPixel(x, y,
                         top ? (right ? engine::Color(1, 1, 1) : engine::Color(0, 0, 1))
                             : (right ? engine::Color(0, 1, 0) : engine::Color(1, 0, 0)));
        }
    }
    UiRenderer r(8, 8);
    // Uniform corners let SDL copy the quad as a rectangle; uneven ones make it draw triangles.
    const Color32 nearWhite{255, 255, 254, 255};
    for (const auto& corners : {std::array<Color32, 4>{kWhite, kWhite, kWhite, kWhite},
                                std::array<Color32, 4>{kWhite, nearWhite, kWhite, nearWhite}}) {
        Mesh plain = Quad({0, 0, 8, 8}, corners);
        plain.texture = &tex;
        const auto frame = Draw(r, {plain});
        EXPECT_TRUE(Near(At(frame, 1, 1), kRed));
        EXPECT_TRUE(Near(At(frame, 6, 1), Color32{0, 255, 0, 255}));
        EXPECT_TRUE(Near(At(frame, 1, 6), kBlue));
        EXPECT_TRUE(Near(At(frame, 6, 6), kWhite));
    }

    Mesh tinted = Quad({0, 0, 8, 8}, kRed);
    tinted.texture = &tex;
    const auto frame = Draw(r, {tinted});
    EXPECT_EQ(At(frame, 6, 6), kRed);
    EXPECT_EQ(At(frame, 1, 6), kBlack);
}

TEST(UiRendererTest, CoverageTexturesTakeTheVertexColourWithTheirAlpha) {
    Texture2D glyphs(2, 1, engine::TextureFormat::Alpha8);
    glyphs.SetPixel(0, 0, engine::Color(0, 0, 0, 1));
    glyphs.SetPixel(1, 0, engine::Color(0, 0, 0, 0));
    UiRenderer r(4, 2);
    Mesh text = Quad({0, 0, 4, 2}, kBlue);
    text.texture = &glyphs;
    const auto frame = Draw(r, {text}, kWhite);
    EXPECT_EQ(At(frame, 0, 0), kBlue);
    EXPECT_EQ(At(frame, 3, 1), kWhite);
}

TEST(UiRendererTest, ClipRectanglesKeepPixelsWhoseCentresLieInside) {
    struct Case {
        Rect clip;
        Rect inside;  // whole pixels expected red; every other pixel stays black
    };
    const std::vector<Case> cases = {
        {{2, 3, 4, 2}, {2, 3, 4, 2}},
        {{2.4f, 3.6f, 2.2f, 1.0f}, {2, 4, 3, 1}},  // centres 2.5..4.5 and 4.5 inside
        {{-5, -5, 8, 8}, {0, 0, 3, 3}},            // cut to the frame
        {{20, 20, 5, 5}, {0, 0, 0, 0}},            // outside the frame
        {{2, 2, 0, 4}, {0, 0, 0, 0}},              // empty
        {{2, 2, -3, 4}, {0, 0, 0, 0}},             // negative size
    };
    UiRenderer r(10, 10);
    for (const auto& c : cases) {
        Mesh m = Quad({0, 0, 10, 10}, kRed);
        m.clip = c.clip;
        // A second, unclipped item after the clipped one is drawn in full.
        Mesh after = Quad({9, 9, 1, 1}, kBlue);
        const auto frame = Draw(r, {m, after});
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const bool in =
                    c.inside.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                const Color32 want = x == 9 && y == 9 ? kBlue : (in ? kRed : kBlack);
                ASSERT_EQ(At(frame, x, y), want)
                    << "clip " << c.clip.x << "," << c.clip.y << " " << c.clip.width << "x"
                    << c.clip.height << " at " << x << "," << y;
            }
        }
    }
}

TEST(UiRendererTest, TexturesAreUploadedOnceAndAgainOnlyAfterAChange) {
    auto tex = std::make_unique<Texture2D>(1, 1);
    tex->SetPixel(0, 0, engine::Color(1, 0, 0));
    UiRenderer r(2, 2);
    Mesh m = Quad({0, 0, 2, 2}, kWhite);
    m.texture = tex.get();
    Draw(r, {m, m});
    EXPECT_EQ(Draw(r, {m}).GetPixel(0, 0), engine::Color(1, 0, 0));
    EXPECT_EQ(r.uploadCount(), 1);

    tex->SetPixel(0, 0, engine::Color(0, 0, 1));
    EXPECT_EQ(At(Draw(r, {m}), 0, 0), kBlue);
    EXPECT_EQ(r.uploadCount(), 2);

    // A new size through an image decode.
    Texture2D big(4, 4);
    for (int i = 0; i < 16; ++i) {
        big.SetPixel(i % 4, i / 4, engine::Color(0, 1, 0));
    }
    ASSERT_TRUE(tex->LoadImage(big.EncodeToPNG()));
    EXPECT_EQ(At(Draw(r, {m}), 1, 1), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(r.uploadCount(), 3);

    // A texture no frame draws any more is released after a while.
    EXPECT_EQ(r.cachedTextureCount(), 1U);
    for (int i = 0; i < 200; ++i) {
        Draw(r, {});
    }
    EXPECT_EQ(r.cachedTextureCount(), 0U);
}

TEST(UiRendererTest, FaultyItemsDrawNothingAndDoNotStopTheFrame) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<Mesh> bad;
    bad.push_back(Quad({0, 0, 8, 8}, kRed));
    bad.back().indices = {0, 1, 7};  // index past the vertices
    bad.push_back(Quad({0, 0, 8, 8}, kRed));
    bad.back().indices = {0, 1};  // no whole triangle
    bad.push_back(Quad({0, 0, 8, 8}, kRed));
    bad.back().indices.clear();
    bad.push_back(Quad({0, 0, nan, 8}, kRed));
    bad.push_back(Quad({-inf, 0, inf, 8}, kRed));
    bad.push_back(Quad({-3e9f, -3e9f, 6e9f, 6e9f}, kRed));
    bad.push_back(Mesh{});
    Texture2D empty(0, 0);
    bad.push_back(Quad({0, 0, 8, 8}, Color32{255, 0, 0, 0}));
    bad.back().texture = &empty;  // an empty texture draws as white: here fully transparent
    UiRenderer r(8, 8);
    for (const auto& m : bad) {
        const auto frame = Draw(r, {m, Quad({0, 0, 1, 1}, kBlue)});
        EXPECT_EQ(CountOther(frame, kBlack), 1);
        EXPECT_EQ(At(frame, 0, 0), kBlue);
    }
}

TEST(UiRendererTest, RefusesAnEmptyFrame) {
    EXPECT_THROW(UiRenderer(0, 10), std::runtime_error);
    EXPECT_THROW(UiRenderer(10, -1), std::runtime_error);
}

}  // namespace
}  // namespace vantrel::engine::ui
