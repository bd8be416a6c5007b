// Rect transforms: the rectangle from anchors, pivot and size delta, and the local position
// that follows from the anchored position.
#include "platform/engine/RectTransform.h"

#include "platform/engine/SceneObject.h"

namespace vantrel::engine {

Rect RectTransform::parentRect() const {
    auto owner = sceneObjectPtr();
    SceneObject* p = owner ? owner->parent() : nullptr;
    RectTransform* r = p != nullptr ? p->rectTransform() : nullptr;
    // Without a parent rect transform the parent counts as an empty rectangle, so the anchors add
    // nothing and the size is sizeDelta_ alone.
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

void RectTransform::Change(Vector2& field, Vector2 v) {
    // Setting an equal value stops here, so it triggers no resize callbacks.
    if (field == v) {
        return;
    }
    field = v;
    NotifyResized();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Change(anchorMin_, v);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Change(anchorMax_, v);
}

void RectTransform::SetPivot(Vector2 v) {
    Change(pivot_, v);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Change(sizeDelta_, v);
}

// Solves rect() for the size delta: to be 120 wide in a parent of 200 with anchors 0.25 and 0.75,
// the delta is 120 - 100 = 20.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = parentRect().size();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const Rect r = rect();
    // Order: lower left, upper left, upper right, lower right.
    return {TransformPoint({r.xMin(), r.yMin()}), TransformPoint({r.xMin(), r.yMax()}),
            TransformPoint({r.xMax(), r.yMax()}), TransformPoint({r.xMax(), r.yMin()})};
}

// Tells this object's components first, then recurses into children whose size depends on this
// one.
void RectTransform::NotifyResized() {
    auto owner = sceneObjectPtr();
    if (!owner) {
        return;
    }
    for (const auto& c : owner->components()) {
        if (!c->destroyed()) {
            c->OnRectResized();
        }
    }
    for (const auto& child : owner->children()) {
        RectTransform* r = child->rectTransform();
        // A child with both anchors at one point keeps its size whatever the parent's is.
        if (r != nullptr && r->anchorMin_ != r->anchorMax_) {
            r->NotifyResized();
        }
    }
}

Vector3 RectTransform::localPosition() const {
    return Vector3(anchorReference() + anchoredPosition_, z_);
}

// The inverse of localPosition(): only the offset from the anchor reference is stored, so the
// local position follows when the parent's rectangle changes.
void RectTransform::SetLocalPosition(Vector3 p) {
    anchoredPosition_ = p.xy() - anchorReference();
    z_ = p.z;
}

void RectTransform::CopyLocalFrom(const Transform& other) {
    Transform::CopyLocalFrom(other);
    // A plain transform as the source leaves the rect fields alone. The fields are assigned
    // directly, so no resize callbacks run from here.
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
