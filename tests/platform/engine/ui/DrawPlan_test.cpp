// Which quads the draw plan takes as rectangles and how it places them; and draw items made of
// garbage, which must draw nothing harmful on any number of threads.
#include "platform/engine/ui/DrawPlan.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/ui/UiRenderer.h"

namespace vantrel::engine::ui {
namespace {

using engine::Color32;
using Kind = DrawOp::Kind;

// The colour of all four corners unless a test passes others, so quads made by Corners are of one
// colour by default.
constexpr Color32 kRed{255, 0, 0, 255};

/// A quad with corners lower left, upper left, upper right, lower right.
std::vector<UIVertex> Corners(std::array<engine::Vector2, 4> at, std::array<engine::Vector2, 4> uv,
                              std::array<Color32, 4> colors = {kRed, kRed, kRed, kRed}) {
    std::vector<UIVertex> v(4);
    for (std::size_t i = 0; i < 4; ++i) {
        v[i].position = engine::Vector3(at[i]);
        v[i].uv0 = uv[i];
        v[i].color = colors[i];
    }
    return v;
}

// Texture coordinates in the same corner order as Corners: the whole texture, neither mirrored nor
// turned.
constexpr std::array<engine::Vector2, 4> kUpright = {engine::Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// Each case is planned alone, and the kinds of its operations are compared first. The rectangles
// are compared just for fills and copies; their fields are left empty in the triangle cases.
TEST(DrawPlanTest, QuadsBecomeRectanglesOnlyWhenTheyAreUprightAndOfOneColour) {
    const engine::Texture2D texture(10, 4);
    struct Case {
        std::string name;
        std::vector<UIVertex> vertices;
        std::vector<std::uint32_t> indices;
        bool textured;
        std::vector<Kind> want;
        PixelRect dest;
        PixelRect source;
    };
    // The position 1.7, 2.2 is cut to 1, 2. The size is cut from the difference, not from the
    // edges: 6.5 - 1.7 = 4.8 gives 4 and 5.9 - 2.2 = 3.7 gives 3, where cut edges would give a
    // width of 6 - 1 = 5.
    const std::array<engine::Vector2, 4> box = {
        engine::Vector2{1.7f, 2.2f}, {1.7f, 5.9f}, {6.5f, 5.9f}, {6.5f, 2.2f}};
    // Two triangles that share the diagonal from lower left to upper right. The second case in the
    // table uses the other diagonal and must give the same rectangle.
    const std::vector<std::uint32_t> pair = {0, 1, 2, 2, 3, 0};
    // A size below one pixel is raised to 1, but a quad without any area stays with the triangles.
    // In the copy case the 10 x 4 texture turns the coordinates 0.2 to 0.9 and 0.25 to 0.75 into
    // texels 2 to 9 and 1 to 3, so the source is 7 x 2 at 2, 1.
    const std::vector<Case> cases = {
        {"fill, cut to whole pixels towards zero",
         Corners(box, kUpright),
         pair,
         false,
         {Kind::Fill},
         {1, 2, 4, 3},
         {}},
        {"the other diagonal",
         Corners(box, kUpright),
         {0, 1, 3, 1, 2, 3},
         false,
         {Kind::Fill},
         {1, 2, 4, 3},
         {}},
        {"thinner than a pixel still one",
         Corners({{{3, 3}, {3, 3.4f}, {3.2f, 3.4f}, {3.2f, 3}}}, kUpright),
         pair,
         false,
         {Kind::Fill},
         {3, 3, 1, 1},
         {}},
        {"copy of part of a texture",
         Corners(box, {{{0.2f, 0.25f}, {0.2f, 0.75f}, {0.9f, 0.75f}, {0.9f, 0.25f}}}),
         pair,
         true,
         {Kind::Copy},
         {1, 2, 4, 3},
         {2, 1, 7, 2}},
        {"uneven colours",
         Corners(box, kUpright, {kRed, kRed, Color32{0, 0, 255, 255}, kRed}),
         pair,
         false,
         {Kind::Triangles},
         {},
         {}},
        {"mirrored texture",
         Corners(box, {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}}),
         pair,
         true,
         {Kind::Triangles},
         {},
         {}},
        {"texture coordinates past the texture",
         Corners(box, {{{-0.1f, 0}, {-0.1f, 1}, {1, 1}, {1, 0}}}),
         pair,
         true,
         {Kind::Triangles},
         {},
         {}},
        {"rotated",
         Corners({{{2, 0}, {0, 2}, {2, 4}, {4, 2}}}, kUpright),
         pair,
         false,
         {Kind::Triangles},
         {},
         {}},
        {"degenerate",
         Corners({{{2, 2}, {2, 2}, {2, 2}, {2, 2}}}, kUpright),
         pair,
         false,
         {Kind::Triangles},
         {},
         {}},
        {"a lone triangle", Corners(box, kUpright), {0, 1, 2}, false, {Kind::Triangles}, {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<DrawOp> ops;
        const DrawItem item{c.vertices, c.indices, nullptr, {}};
        // The texture is given to the plan as its own argument, so the item's own texture can stay
        // null here.
        PlanItem(item, 0, c.textured ? &texture : nullptr, ops);
        std::vector<Kind> kinds;
        for (const auto& op : ops) {
            kinds.push_back(op.kind);
        }
        // Ends the test on a mismatch, because the checks below read the first operation and need
        // it to exist.
        ASSERT_EQ(kinds, c.want) << c.name;
        if (c.want.front() != Kind::Triangles) {
            EXPECT_EQ(ops.front().dest, c.dest) << c.name;
            EXPECT_EQ(ops.front().source, c.source) << c.name;
        }
    }
}

TEST(DrawPlanTest, ASlicedImageIsNineCopiesAndNeighbouringTrianglesAreOneRun) {
    // Nine quads of a 3 x 3 grid over 4 x 4 vertices, as a sliced image lays them out.
    std::vector<UIVertex> v;
    // Vertices are stored row by row, so the one at a row and column has the index row * 4 +
    // column. Positions step by 10 pixels and texture coordinates by a third.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            UIVertex vertex;
            vertex.position = {static_cast<float>(col * 10), static_cast<float>(row * 10), 0};
            vertex.uv0 = {static_cast<float>(col) / 3.0f, static_cast<float>(row) / 3.0f};
            v.push_back(vertex);
        }
    }
    std::vector<std::uint32_t> indices;
    for (std::uint32_t row = 0; row < 3; ++row) {
        for (std::uint32_t col = 0; col < 3; ++col) {
            // The quad's lower left vertex. One row up is 4 further and one column right is 1
            // further, so the middle quad has ll = 5 and the corners 5, 9, 10 and 6.
            const std::uint32_t ll = row * 4 + col;
            for (const std::uint32_t i : {ll, ll + 4, ll + 5, ll + 5, ll + 1, ll}) {
                indices.push_back(i);
            }
        }
    }
    const engine::Texture2D texture(12, 12);
    std::vector<DrawOp> ops;
    PlanItem(DrawItem{v, indices, nullptr, {}}, 0, &texture, ops);
    ASSERT_EQ(ops.size(), 9U);
    // The fifth quad is the middle one. It starts one step of 10 pixels in, and a third of the 12
    // texels is 4, which gives both the source's position and its size.
    EXPECT_EQ(ops[4].dest, (PixelRect{10, 10, 10, 10}));
    EXPECT_EQ(ops[4].source, (PixelRect{4, 4, 4, 4}));

    // Two inner vertices of another colour make the six quads around them uneven: their
    // triangles are one run, before the three copies of the top row.
    v[5].color = Color32{1, 2, 3, 4};
    // Vertices 5 and 6 are the two inner ones of the second row. Between them they touch every
    // quad of the two lower rows, and each of those also has corners of the old colour.
    v[6].color = Color32{1, 2, 3, 4};
    // Emptied so that the count below is that of the second plan alone.
    ops.clear();
    PlanItem(DrawItem{v, indices, nullptr, {}}, 0, &texture, ops);
    ASSERT_EQ(ops.size(), 4U);
    EXPECT_EQ(ops[0].kind, Kind::Triangles);
    EXPECT_EQ(ops[0].firstIndex, 0U);
    // Six quads of six indices each. With the three copies that makes the four operations expected
    // above.
    EXPECT_EQ(ops[0].indexCount, 36U);
    EXPECT_EQ(ops[3].kind, Kind::Copy);
}

// Random vertices (NaN, infinities, huge and tiny, equal), random indices (past the end too),
// random textures (empty, coverage-only), clips of any sign: nothing crashes, nothing is written
// outside the frame (the sanitizers watch), and an item after them still draws.
TEST(DrawPlanTest, GarbageItemsDrawWithoutHarm) {
    // A fixed seed repeats the same sequence on every run with the same standard library, so a
    // failing round can be found again. The generator is shared by both thread counts, so the
    // second one draws other items than the first.
    std::mt19937 random(99);
    // Mixes values that break comparisons or conversions to int, such as NaN, infinities and
    // 3.0e38, with large, zero and tiny ones that are valid but at the edge.
    const std::array<float, 10> odd = {std::numeric_limits<float>::quiet_NaN(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       9.9e5f,
                                       -9.9e5f,
                                       3.0e38f,
                                       0.0f,
                                       -0.0f,
                                       1e-30f,
                                       -1.0f};
    engine::Texture2D empty(0, 0);
    engine::Texture2D glyphs(3, 2, engine::TextureFormat::Alpha8);
    engine::Texture2D image(5, 1);
    const std::array<const engine::Texture2D*, 4> textures = {nullptr, &empty, &glyphs, &image};
    // Wider than the 40 x 70 frame on each side, so ordinary quads often cross its edges or miss
    // it altogether.
    std::uniform_real_distribution<float> spread(-80.0f, 80.0f);
    std::uniform_int_distribution<int> pick(0, 1000);
    for (const int threads : {1, 3}) {
        UiRenderer renderer(40, 70, threads);
        for (int round = 0; round < 200; ++round) {
            std::vector<std::vector<UIVertex>> vertices(8);
            std::vector<std::vector<std::uint32_t>> indices(8);
            std::vector<DrawItem> items;
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                // 0 to 8 vertices, so an item may have none.
                const int n = pick(random) % 9;
                for (int k = 0; k < n; ++k) {
                    UIVertex v;
                    auto value = [&] {
                        // About one value in six comes from the odd list. The rest are ordinary
                        // numbers, so that many shapes get past the early checks and are really
                        // drawn.
                        return pick(random) % 6 == 0
                                   ? odd[static_cast<std::size_t>(pick(random)) % odd.size()]
                                   : spread(random);
                    };
                    // Values in braces are evaluated from left to right, which keeps the random
                    // sequence the same from one compiler to another.
                    v.position = {value(), value(), 0};
                    // Ordinary values end up between -2 and 2, inside the texture as well as well
                    // outside it.
                    v.uv0 = {value() / 40.0f, value() / 40.0f};
                    // Picks go up to 1000 and wrap around at 256 in the cast, so any byte can
                    // occur.
                    v.color = Color32{static_cast<std::uint8_t>(pick(random)),
                                      static_cast<std::uint8_t>(pick(random)), 0,
                                      static_cast<std::uint8_t>(pick(random))};
                    vertices[i].push_back(v);
                }
                // 0 to 13 indices, so the count is often not a multiple of three and leaves an
                // unfinished triangle at the end.
                const int m = pick(random) % 14;
                for (int k = 0; k < m; ++k) {
                    // Reaches n + 1, so the two highest values lie past the last vertex. Adding 2
                    // also keeps the divisor above zero when the item has no vertices.
                    indices[i].push_back(static_cast<std::uint32_t>(pick(random) % (n + 2)));
                }
                std::optional<engine::Rect> clip;
                if (pick(random) % 3 == 0) {
                    // Width and height come from the same spread as the position, so they may be
                    // negative.
                    clip = engine::Rect{spread(random), spread(random), spread(random),
                                        spread(random)};
                }
                items.push_back(DrawItem{vertices[i], indices[i],
                                         textures[static_cast<std::size_t>(pick(random)) % 4],
                                         clip});
            }
            // An opaque blue quad of one pixel at the origin, without texture or clip. It comes
            // last, so it must cover whatever the random items left there.
            const auto last = Corners({{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, kUpright,
                                      {Color32{0, 0, 255, 255}, Color32{0, 0, 255, 255},
                                       Color32{0, 0, 255, 255}, Color32{0, 0, 255, 255}});
            const std::vector<std::uint32_t> pair = {0, 1, 2, 2, 3, 0};
            items.push_back(DrawItem{last, pair, nullptr, {}});
            renderer.Draw(items);
            // Pixel 0 is the one the last quad covers. If it is blue, drawing went on to the end
            // of the list in spite of the items before it.
            ASSERT_EQ(renderer.Capture().pixels()[0], (Color32{0, 0, 255, 255}))
                << "round " << round;
        }
    }
}

}  // namespace
}  // namespace vantrel::engine::ui
