// UI space: composing the local maps of transforms.
#include "platform/engine/ui/UiSpace.h"

#include "platform/engine/Transform.h"

namespace vantrel::engine::ui {

// Composes affine maps by carrying the inner map's columns and offset through the outer one, so a
// transform's world map is its own local map under those of its ancestors.
Affine Affine::Then(const Affine& inner) const {
    Affine out;
    // Apply adds b, but a column is a direction, so b is taken off again.
    out.cx = Apply(inner.cx) - b;
    out.cy = Apply(inner.cy) - b;
    out.cz = Apply(inner.cz) - b;
    out.b = Apply(inner.b);
    return out;
}

Affine Affine::Local(const engine::Transform& t) {
    const engine::Quaternion q = t.localRotation();
    const engine::Vector3 s = t.localScale();
    Affine a;
    a.cx = q * engine::Vector3{s.x, 0.0f, 0.0f};
    a.cy = q * engine::Vector3{0.0f, s.y, 0.0f};
    a.cz = q * engine::Vector3{0.0f, 0.0f, s.z};
    a.b = t.localPosition();
    return a;
}

Affine Affine::World(const engine::Transform& t) {
    const engine::Transform* parent = t.parent();
    const Affine local = Local(t);
    return parent != nullptr ? World(*parent).Then(local) : local;
}

}  // namespace vantrel::engine::ui
