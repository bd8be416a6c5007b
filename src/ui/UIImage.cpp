// Image with a shaped click area and holes: the polygon hit test and the hole mask.
#include "ui/UIImage.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/NullTest.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "util/CMathTools.h"

namespace vantrel::ui {
namespace {

// Adds two things to a plain image: a hit test against a polygon and a mask texture with
// rectangular holes. Pointer tests use the collider found at wake-up and fall back to the base
// image without a live one. Masks are painted in memory, uploaded to a texture and set on a
// material that belongs to this image alone, so other users of the original material keep theirs.
// The segment test stands apart and uses no image state; it relies on the sign of this cross
// product, which tells the side a point lies on.
float CrossZ(engine::Vector2 u, engine::Vector2 v) {
    return u.x * v.y - u.y * v.x;
}

}  // namespace

// Only the base is copied, so the collider and the mask material start empty. Sharing the material
// pointer could let a later mask on one image show on the other.
UIImage::UIImage(const UIImage& other) : CloneableComponent(other) {}

void UIImage::Awake() {
    Image::Awake();
    polygonCollider = sceneObject().GetComponent<engine::PolygonCollider>();
}

bool UIImage::HitsLocalPoint(engine::Vector2 local) const {
    if (engine::IsNull(polygonCollider)) {
        return Image::HitsLocalPoint(local);
    }
    return util::CMathTools::PointInPolygon2D(local, polygonCollider->points);
}

bool UIImage::intersect(engine::Vector2 target, std::span<const engine::Vector2> points,
                        const engine::Camera* /*eventCamera*/) const {
    const engine::Vector3 local = transform().InverseTransformPoint({target.x, target.y});
    return util::CMathTools::PointInPolygon2D(local.xy(), points);
}

bool UIImage::intersectLine(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
                            engine::Vector2 d) {
    // Each segment's ends must lie strictly on opposite sides of the other. For (0,0)-(2,2) and
    // (0,2)-(2,0) the crosses are -4 and 4, then 4 and -4, so both products are -16 and the
    // segments cross. A touching end gives 0 and fails.
    return CrossZ(c - a, d - a) * CrossZ(c - b, d - b) < 0.0f &&
           CrossZ(a - c, b - c) * CrossZ(a - d, b - d) < 0.0f;
}

void UIImage::setHollws(std::span<const engine::Rect> hollows) {
    const engine::RectTransform* rect = rectTransform();
    const engine::Vector2 size = rect != nullptr ? rect->sizeDelta() : engine::Vector2{};
    constexpr float kMaxSide = engine::Texture2D::kMaxImageSide;
    // Written as a negated range check so that a NaN side, which fails every comparison, is
    // rejected too. It also bounds the integer casts and the allocation below.
    if (!(size.x >= 1.0f && size.x <= kMaxSide && size.y >= 1.0f && size.y <= kMaxSide)) {
        engine::Log::Error("UIImage.setHollws: the image's size is not between 1 and " +
                           std::to_string(engine::Texture2D::kMaxImageSide) + " texels");
        return;
    }
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    auto mask = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::Alpha8, false);
    std::vector<engine::Color32> texels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                                        engine::Color32{0, 0, 0, 255});
    // From the centre's offset and the size to whole texels, clamped to the mask.
    auto span = [](float centre, float extent, int side) {
        const int halfSide = side / 2;  // whole texels, as the mask's centre
        const auto half = static_cast<float>(halfSide);
        const auto end = static_cast<float>(side);
        // Clamping comes before the integer cast, so a huge hole cannot overflow it. With side
        // 100, centre 10 and extent 20 the span is 50 to 70, end excluded. A hole wholly outside,
        // or one of negative size, leaves an empty loop.
        const float lo = std::clamp(centre - extent / 2.0f + half, 0.0f, end);
        const float hi = std::clamp(centre + extent / 2.0f + half, 0.0f, end);
        return std::pair<int, int>{static_cast<int>(lo), static_cast<int>(hi)};
    };
    for (const engine::Rect& hole : hollows) {
        // A NaN would pass through the clamp unchanged, and converting it to int is undefined.
        if (!std::isfinite(hole.x) || !std::isfinite(hole.y) || !std::isfinite(hole.width) ||
            !std::isfinite(hole.height)) {
            continue;
        }
        const auto [x0, x1] = span(hole.x, hole.width, w);
        const auto [y0, y1] = span(hole.y, hole.height, h);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                       static_cast<std::size_t>(x)]
                    .a = 0;
            }
        }
    }
    mask->SetPixels(std::move(texels));
    mask->Apply();
    // A material set from elsewhere since the last call no longer matches, so it is copied afresh;
    // otherwise the existing copy is reused and only its texture changes.
    if (!ownMaterial_ || material() != ownMaterial_) {
        ownMaterial_ =
            material() ? std::make_shared<engine::Material>(*material())
                       : std::make_shared<engine::Material>(engine::Shader::Find(kHollowShader));
        SetMaterial(ownMaterial_);
    }
    ownMaterial_->SetTexture(kHollowProperty, std::move(mask));
}

}  // namespace vantrel::ui
