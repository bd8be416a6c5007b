// Rect transforms: the rectangle from anchors, pivot and size delta, and the local position
// that follows from the anchored position.
#include "platform/engine/RectTransform.h"

#include "platform/engine/SceneObject.h"

namespace vantrel::engine {

Rect RectTransform::parentRect() const {
    auto owner = sceneObjectPtr();
    SceneObject* p = owner ? owner->parent() : nullptr;
    RectTransform* r = p != nullptr ? p->rectTransform() : nullptr;
    return r != nullptr ? r->rect() : Rect{};
}

Rect RectTransform::rect() const {
    const Vector2 parentSize = parentRect().size();
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchorReference() const {
    // The point between the anchors, taken at the pivot's fraction, in the parent's space.
    const Rect pr = parentRect();
    const Vector2 lo = pr.position() + Vector2::Scale(pr.size(), anchorMin_);
    const Vector2 hi = pr.position() + Vector2::Scale(pr.size(), anchorMax_);
    return lo + Vector2::Scale(hi - lo, pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = parentRect().size();
    if (axis == Axis::Horizontal) {
        sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
}

Vector3 RectTransform::localPosition() const {
    return Vector3(anchorReference() + anchoredPosition_, z_);
}

void RectTransform::SetLocalPosition(Vector3 p) {
    anchoredPosition_ = p.xy() - anchorReference();
    z_ = p.z;
}

void RectTransform::CopyLocalFrom(const Transform& other) {
    Transform::CopyLocalFrom(other);
    if (const auto* r = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        pivot_ = r->pivot_;
        anchoredPosition_ = r->anchoredPosition_;
        sizeDelta_ = r->sizeDelta_;
        z_ = r->z_;
    }
}

}  // namespace vantrel::engine
