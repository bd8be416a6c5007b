// Draw plan: quads are recognised per pair of triangles (six indices over four corners), the
// way meshes lay them out: images, sliced images and glyph runs.
#include "platform/engine/ui/DrawPlan.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantrel::engine::ui {
namespace {

/// Positions beyond this many pixels from the origin are faults, not widgets off screen.
constexpr float kMaxCoordinate = 1.0e6f;

// Cuts draw items into fills, copies and triangle runs, and supplies the validity check and the
// pixel clip that go with them. PlanItem takes an item's indices six at a time: RectangleOf looks
// for the four corners of an upright, one-colour rectangle, PlanQuad turns them into a fill or a
// copy, and AddTriangles takes whatever either of them refuses. Pieces are appended in index
// order, which keeps the draw order. RectangleOf reads vertices without a bounds check and Whole
// converts floats to int, so an item must have passed Drawable before it is planned.
bool SameColour(engine::Color32 a, engine::Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// The four corners of the triangle pair at `pair` when it covers an axis-aligned rectangle
/// (lower left, upper right), or false.
struct Corners {
    const UIVertex* low = nullptr;
    const UIVertex* high = nullptr;
};

bool RectangleOf(const DrawItem& item, std::size_t pair, Corners& out) {
    std::array<std::uint32_t, 4> corners{};
    std::size_t count = 0;
    for (std::size_t i = pair; i < pair + 6; ++i) {
        const std::uint32_t index = item.indices[i];
        // Only the first `count` entries are searched, because the zeros behind them would pass
        // for index 0. Indices 0, 1, 2, 2, 3, 0 leave the corners 0, 1, 2, 3.
        if (std::find(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(count),
                      index) == corners.begin() + static_cast<std::ptrdiff_t>(count)) {
            // A fifth distinct index means the two triangles share fewer than two vertices.
            if (count == 4) {
                return false;
            }
            corners[count++] = index;
        }
    }
    if (count != 4) {
        return false;
    }
    const UIVertex& first = item.vertices[corners[0]];
    float x0 = first.position.x;
    float x1 = x0;
    float y0 = first.position.y;
    float y1 = y0;
    for (const std::uint32_t c : corners) {
        const UIVertex& v = item.vertices[c];
        if (!SameColour(v.color, first.color)) {
            return false;
        }
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    // Rectangles without width or height are refused here, which also lets the corner test below
    // tell left from right and bottom from top.
    if (!(x0 < x1 && y0 < y1)) {
        return false;
    }
    // Every corner sits on the rectangle's corners, one on each, and the texture coordinates
    // follow x and y alone, growing with them.
    std::array<const UIVertex*, 4> at{};
    for (const std::uint32_t c : corners) {
        const UIVertex& v = item.vertices[c];
        // Exact comparison works because the bounds were copied from these same vertices. A quad
        // rotated even slightly fails it and stays triangles.
        const bool right = v.position.x == x1;
        const bool top = v.position.y == y1;
        if ((!right && v.position.x != x0) || (!top && v.position.y != y0)) {
            return false;
        }
        // Slots run lower left 0, lower right 1, upper left 2, upper right 3. A slot taken twice
        // is refused, so four vertices that pass fill all four slots and no pointer below is null.
        const std::size_t slot = (top ? 2U : 0U) + (right ? 1U : 0U);
        if (at[slot] != nullptr) {
            return false;
        }
        at[slot] = &v;
    }
    const auto& ll = at[0]->uv0;
    const auto& lr = at[1]->uv0;
    const auto& ul = at[2]->uv0;
    const auto& ur = at[3]->uv0;
    // Mirrored or turned texture coordinates are refused, and so are constant ones. The texture is
    // not known here, so this holds for untextured quads too.
    if (ll.x != ul.x || lr.x != ur.x || ll.y != lr.y || ul.y != ur.y || !(ll.x < lr.x) ||
        !(ll.y < ul.y)) {
        return false;
    }
    out = {at[0], at[3]};
    return true;
}

/// Whole pixels as the general path cuts a rectangle's position and size: towards zero, one
/// pixel at least.
int Whole(float v) {
    // 3.9 gives 3 and -0.5 gives 0. The minimum of one pixel is applied by PlanQuad, and only to
    // the destination.
    return static_cast<int>(v);
}

bool PlanQuad(const Corners& c, std::uint32_t index, const engine::Texture2D* texture,
              std::vector<DrawOp>& ops) {
    DrawOp op;
    op.item = index;
    op.color = c.low->color;
    const float x0 = c.low->position.x;
    const float y0 = c.low->position.y;
    // The size is cut from the exact difference, not from the cut edges: x from 10.6 to 20.4 gives
    // start 10 and width 9. A width of 0.4 becomes 1.
    op.dest = {Whole(x0), Whole(y0), std::max(Whole(c.high->position.x - x0), 1),
               std::max(Whole(c.high->position.y - y0), 1)};
    if (texture == nullptr) {
        op.kind = DrawOp::Kind::Fill;
        ops.push_back(op);
        return true;
    }
    const auto tw = static_cast<float>(texture->width());
    const auto th = static_cast<float>(texture->height());
    const int sx = Whole(c.low->uv0.x * tw);
    const int sy = Whole(c.low->uv0.y * th);
    // Measured from the already cut start, unlike the destination size: u from 0.1 to 0.5 on 64
    // texels starts at 6 and is 26 wide.
    const int sw = Whole(c.high->uv0.x * tw - static_cast<float>(sx));
    const int sh = Whole(c.high->uv0.y * th - static_cast<float>(sy));
    // Texels outside the texture would be cut away and the rest moved: the general path
    // handles that.
    if (!(c.low->uv0.x >= 0.0f && c.low->uv0.y >= 0.0f) || sw < 1 || sh < 1 ||
        sx + sw > texture->width() || sy + sh > texture->height()) {
        // Nothing has been appended yet, so PlanItem can pass the same six indices to
        // AddTriangles.
        return false;
    }
    op.kind = DrawOp::Kind::Copy;
    op.source = {sx, sy, sw, sh};
    ops.push_back(op);
    return true;
}

void AddTriangles(std::uint32_t index, std::size_t first, std::size_t count,
                  std::vector<DrawOp>& ops) {
    // A run is extended only when it is the last piece, belongs to the same item and ends where
    // this one starts: 0 to 6 followed by 6 to 12 becomes one run of 12. A fill or copy in between
    // starts a new run, so the order is kept.
    if (!ops.empty() && ops.back().kind == DrawOp::Kind::Triangles && ops.back().item == index &&
        ops.back().firstIndex + ops.back().indexCount == first) {
        ops.back().indexCount += static_cast<std::uint32_t>(count);
        return;
    }
    DrawOp op;
    op.kind = DrawOp::Kind::Triangles;
    op.item = index;
    op.firstIndex = static_cast<std::uint32_t>(first);
    op.indexCount = static_cast<std::uint32_t>(count);
    ops.push_back(op);
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& other) const {
    const int x0 = std::max(x, other.x);
    const int y0 = std::max(y, other.y);
    // The far edges are added in 64 bits because x + w may not fit an int. Spans 0 to 10 and 6 to
    // 16 give x 6, w 4; disjoint ones give a negative difference, which is raised to 0.
    const long long x1 = std::min<long long>(static_cast<long long>(x) + w,
                                             static_cast<long long>(other.x) + other.w);
    const long long y1 = std::min<long long>(static_cast<long long>(y) + h,
                                             static_cast<long long>(other.y) + other.h);
    return {x0, y0, static_cast<int>(std::max<long long>(x1 - x0, 0)),
            static_cast<int>(std::max<long long>(y1 - y0, 0))};
}

PixelRect ClipPixels(const engine::Rect& clip, int width, int height) {
    auto edge = [](float v, int limit) {
        // Gives the first pixel whose centre is at or beyond v, and serves as the inclusive start
        // and the exclusive end alike. A clip from 2.5 to 5.5 gives 2 and 5, so pixels 2, 3 and 4.
        // The limits are compared as floats, so only values inside the frame are converted to int.
        const float e = std::ceil(v - 0.5f);
        return e <= 0.0f ? 0 : (e >= static_cast<float>(limit) ? limit : static_cast<int>(e));
    };
    if (!(clip.width > 0.0f && clip.height > 0.0f)) {
        return {};
    }
    const int x0 = edge(clip.xMin(), width);
    const int y0 = edge(clip.yMin(), height);
    return {x0, y0, std::max(edge(clip.xMax(), width) - x0, 0),
            std::max(edge(clip.yMax(), height) - y0, 0)};
}

bool Drawable(const DrawItem& item) {
    // The size limits also keep the index offsets and counts within the 32-bit fields AddTriangles
    // narrows them to.
    if (item.indices.size() < 3 || item.vertices.empty() ||
        item.vertices.size() > static_cast<std::size_t>(INT32_MAX) ||
        item.indices.size() > static_cast<std::size_t>(INT32_MAX)) {
        return false;
    }
    const bool indicesInside =
        std::all_of(item.indices.begin(), item.indices.end(),
                    [&](std::uint32_t i) { return i < item.vertices.size(); });
    // Each vertex is tested, so a single bad position rejects the item even if no index uses it.
    return indicesInside &&
           std::all_of(item.vertices.begin(), item.vertices.end(), [](const UIVertex& v) {
               return std::isfinite(v.position.x) && std::isfinite(v.position.y) &&
                      std::abs(v.position.x) < kMaxCoordinate &&
                      std::abs(v.position.y) < kMaxCoordinate;
           });
}

void PlanItem(const DrawItem& item, std::uint32_t index, const engine::Texture2D* texture,
              std::vector<DrawOp>& ops) {
    // One or two leftover indices form no triangle and are dropped: 14 becomes 12.
    const std::size_t count = item.indices.size() - item.indices.size() % 3;
    std::size_t i = 0;
    for (; i + 6 <= count; i += 6) {
        Corners corners;
        // PlanQuad runs only on a recognised rectangle and has appended its piece when it returns
        // true, so each group of six is planned exactly once.
        if (!RectangleOf(item, i, corners) || !PlanQuad(corners, index, texture, ops)) {
            AddTriangles(index, i, 6, ops);
        }
    }
    // An odd triangle count leaves three indices over: with 9, one group of six is planned above
    // and 6 to 9 goes here.
    if (i < count) {
        AddTriangles(index, i, count - i, ops);
    }
}

}  // namespace vantrel::engine::ui
