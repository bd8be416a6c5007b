// Image: the meshes of simple, sliced and filled images.
#include "platform/engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/engine/RectTransform.h"

namespace vantrel::engine::ui {
namespace {

using engine::Rect;
using engine::Vector2;

// Builds an image's mesh by type: one quad, a grid of nine parts that keeps its borders, or a
// shape cut off by the fill amount. Setters go through Change, which requests a rebuild only when
// the value differs, and the rebuild reaches OnPopulateMesh, which picks the builder. Without a
// sprite the texture is null and the coordinates span 0..1. Simple and filled images take their
// area from DrawingRect, which can keep the sprite's proportions; sliced ones use the whole
// rectangle.
UIVertex Vertex(Vector2 position, Vector2 uv, engine::Color32 color) {
    UIVertex v;
    v.position = engine::Vector3(position);
    v.uv0 = uv;
    v.color = color;
    return v;
}

// The quad over `r` sampling `uv`.
void AddQuad(VertexHelper& vh, const Rect& r, const Rect& uv, engine::Color32 color) {
    vh.AddUIVertexQuad({Vertex({r.xMin(), r.yMin()}, {uv.xMin(), uv.yMin()}, color),
                        Vertex({r.xMin(), r.yMax()}, {uv.xMin(), uv.yMax()}, color),
                        Vertex({r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, color),
                        Vertex({r.xMax(), r.yMin()}, {uv.xMax(), uv.yMin()}, color)});
}

// The point where the ray from the centre at `angle` leaves the square -1..1.
Vector2 OnSquare(float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Dividing by the larger part pushes the point out to an edge: 45 degrees gives (1, 1) and 30
    // degrees about (1, 0.58). The larger part is never below about 0.7, so the division is sound.
    const float m = std::max(std::abs(c), std::abs(s));
    return {c / m, s / m};
}

}  // namespace

template <class T>
void Image::Change(T& field, T value) {
    // Sprites are compared by pointer, so changing the contents of the sprite already set asks for
    // no rebuild.
    if (field == value) {
        return;
    }
    field = std::move(value);
    SetVerticesDirty();
}

void Image::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    Change(sprite_, std::move(sprite));
}
void Image::SetType(ImageType type) {
    Change(type_, type);
}
void Image::SetPreserveAspect(bool on) {
    Change(preserveAspect_, on);
}
void Image::SetFillCenter(bool on) {
    Change(fillCenter_, on);
}
void Image::SetFillMethod(FillMethod method) {
    Change(fillMethod_, method);
}
void Image::SetFillOrigin(int origin) {
    // Radial fills use all four values as quarter turns; horizontal and vertical fills only tell 1
    // from the rest.
    Change(fillOrigin_, std::clamp(origin, 0, 3));
}
void Image::SetFillAmount(float amount) {
    // NaN would pass through the clamp and, being unequal to itself, would make Change request a
    // rebuild on every call.
    Change(fillAmount_, std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f));
}
void Image::SetFillClockwise(bool on) {
    Change(fillClockwise_, on);
}

std::shared_ptr<engine::Texture2D> Image::mainTexture() const {
    return sprite_ ? sprite_->texture : nullptr;
}

void Image::SetNativeSize() {
    engine::RectTransform* r = rectTransform();
    if (!sprite_ || r == nullptr) {
        return;
    }
    r->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, sprite_->rect.width);
    r->SetSizeWithCurrentAnchors(engine::Axis::Vertical, sprite_->rect.height);
}

Rect Image::DrawingRect() const {
    const engine::RectTransform* rt = rectTransform();
    Rect r = rt != nullptr ? rt->rect() : Rect{};
    // Leaves early on empty sizes, because the ratios below divide by them.
    if (rt == nullptr || !preserveAspect_ || !sprite_ || sprite_->rect.width <= 0.0f ||
        sprite_->rect.height <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) {
        return r;
    }
    const float spriteRatio = sprite_->rect.width / sprite_->rect.height;
    const Vector2 pivot = rt->pivot();
    // The spare room is shared out by the pivot. A 2:1 sprite in a 300 × 100 rectangle becomes 200
    // wide, and a pivot of 0.5 moves it right by half of the spare 100.
    if (r.width / r.height > spriteRatio) {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const Rect uv = sprite_ ? sprite_->uv() : Rect{0, 0, 1, 1};
    switch (type_) {
        case ImageType::Simple:
            AddSimple(vh, DrawingRect(), uv);
            return;
        case ImageType::Sliced:
            AddSliced(vh);
            return;
        case ImageType::Filled:
            AddFilled(vh);
            return;
    }
}

void Image::AddSimple(VertexHelper& vh, const Rect& r, const Rect& uv) const {
    AddQuad(vh, r, uv, engine::Color32::From(color()));
}

void Image::AddSliced(VertexHelper& vh) const {
    const engine::RectTransform* rt = rectTransform();
    const Rect r = rt != nullptr ? rt->rect() : Rect{};
    const Rect uv = sprite_ ? sprite_->uv() : Rect{0, 0, 1, 1};
    // The border is read as x left, y bottom, z right and w top, in texels of the sprite and
    // equally in units of the rectangle.
    const engine::Vector4 b = sprite_ ? sprite_->border : engine::Vector4{};
    const auto tex = sprite_ ? sprite_->texture : nullptr;
    if (!tex || tex->width() == 0 || tex->height() == 0 || (b.x + b.y + b.z + b.w) <= 0.0f) {
        AddSimple(vh, r, uv);
        return;
    }
    // Borders wider than the rectangle shrink in proportion, so the halves still meet.
    auto fit = [](float lo, float hi, float size) {
        const float sum = lo + hi;
        return sum > size && sum > 0.0f ? size / sum : 1.0f;
    };
    // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60, so each becomes 20 and nothing
    // is left for the middle.
    const float sx = fit(b.x, b.z, r.width);
    const float sy = fit(b.y, b.w, r.height);
    const std::array<float, 4> xs = {r.xMin(), r.xMin() + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
    const std::array<float, 4> ys = {r.yMin(), r.yMin() + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
    const auto tw = static_cast<float>(tex->width());
    const auto th = static_cast<float>(tex->height());
    // Uses the unscaled borders, so a shrunken border still shows its full strip of the sprite,
    // only squeezed. A border of 16 in a texture 64 wide spans 0.25.
    const std::array<float, 4> us = {uv.xMin(), uv.xMin() + b.x / tw, uv.xMax() - b.z / tw,
                                     uv.xMax()};
    const std::array<float, 4> vs = {uv.yMin(), uv.yMin() + b.y / th, uv.yMax() - b.w / th,
                                     uv.yMax()};
    const engine::Color32 c = engine::Color32::From(color());
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            // Besides an unwanted centre, this drops columns and rows without any extent, as
            // happens when a border is zero or the borders use up the rectangle.
            if ((i == 1 && j == 1 && !fillCenter_) || xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) {
                continue;
            }
            AddQuad(vh, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                    {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, c);
        }
    }
}

void Image::AddFilled(VertexHelper& vh) const {
    if (fillAmount_ <= 0.0f) {
        return;
    }
    Rect r = DrawingRect();
    Rect uv = sprite_ ? sprite_->uv() : Rect{0, 0, 1, 1};
    const float f = fillAmount_;
    switch (fillMethod_) {
        case FillMethod::Horizontal:
            // Origin 1 keeps the right edge fixed. The texture coordinates move by the same share,
            // so the picture is cropped and not squeezed: a width of 200 at 0.25 starts 150
            // further right and shows the last quarter of the sprite.
            if (fillOrigin_ == 1) {
                r.x += r.width * (1.0f - f);
                uv.x += uv.width * (1.0f - f);
            }
            r.width *= f;
            uv.width *= f;
            AddSimple(vh, r, uv);
            return;
        case FillMethod::Vertical:
            if (fillOrigin_ == 1) {
                r.y += r.height * (1.0f - f);
                uv.y += uv.height * (1.0f - f);
            }
            r.height *= f;
            uv.height *= f;
            AddSimple(vh, r, uv);
            return;
        case FillMethod::Radial360:
            AddRadial(vh, r, uv);
            return;
    }
}

// Draws a fan of triangles from the centre to a rim on the rectangle's edge. With origin 0,
// clockwise and an amount of 0.5, the rim is bottom middle, lower left, upper left and top middle,
// which makes three triangles.
void Image::AddRadial(VertexHelper& vh, const Rect& r, const Rect& uv) const {
    constexpr float kPi = std::numbers::pi_v<float>;
    // Angles in the rectangle's own square space: origin 0 (bottom) points down.
    const float start = -kPi / 2.0f + static_cast<float>(fillOrigin_) * kPi / 2.0f;
    const float dir = fillClockwise_ ? -1.0f : 1.0f;
    const float sweep = fillAmount_ * 2.0f * kPi;
    // The rim runs from the start over the square's corners passed by the sweep to its end.
    std::vector<std::pair<float, Vector2>> corners;
    for (int k = 0; k < 4; ++k) {
        const float corner = kPi / 4.0f + static_cast<float>(k) * kPi / 2.0f;
        // How far the fill travels from its start to this corner. Since fmod keeps the sign, two
        // full turns are added to keep the value positive. From the bottom, clockwise, the corner
        // at 225 degrees gives -315 + 720 = 405, which folds to 45.
        const float along = std::fmod((corner - start) * dir + 4.0f * kPi, 2.0f * kPi);
        // A corner exactly at the end of the sweep is left out, because the end point added below
        // already lies there.
        if (along < sweep) {
            corners.emplace_back(along, OnSquare(corner));
        }
    }
    // The loop visits corners counter-clockwise from the upper right, which is seldom the order of
    // the sweep. Unsorted, the fan's triangles would overlap.
    std::sort(corners.begin(), corners.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> rim{OnSquare(start)};
    for (const auto& corner : corners) {
        rim.push_back(corner.second);
    }
    rim.push_back(OnSquare(start + dir * sweep));

    const engine::Color32 c = engine::Color32::From(color());
    // Positions and texture coordinates share the same fractions, so the sprite stays in place as
    // the fill grows. In a rectangle that is not square the angles stretch with it, and 45 degrees
    // still meets the corner.
    auto place = [&](Vector2 p) {
        const Vector2 t{(p.x + 1.0f) / 2.0f, (p.y + 1.0f) / 2.0f};
        return Vertex({r.x + r.width * t.x, r.y + r.height * t.y},
                      {uv.x + uv.width * t.x, uv.y + uv.height * t.y}, c);
    };
    // Indices count from here, so the fan stays correct if the helper already holds vertices.
    const auto centre = static_cast<std::uint32_t>(vh.currentVertCount());
    vh.AddVert(place({0.0f, 0.0f}));
    for (const Vector2 p : rim) {
        vh.AddVert(place(p));
    }
    // Rim points follow the centre, so point i is at centre + i, and stopping one short of the
    // rim's size keeps i + 1 on the last point.
    for (std::uint32_t i = 1; i < rim.size(); ++i) {
        vh.AddTriangle(centre, centre + i, centre + i + 1);
    }
}

}  // namespace vantrel::engine::ui
