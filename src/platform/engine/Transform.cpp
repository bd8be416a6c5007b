// Transforms: local values, world values through the parent chain, and tree access.
#include "platform/engine/Transform.h"

#include "platform/engine/SceneObject.h"

namespace vantrel::engine {

// Converts between local and world space by walking up the parent chain one level at a time, with
// nothing cached, so the cost grows with depth and a change to an ancestor shows at once. World
// setters turn their value into the parent's space and store it through the local setters.
// Hierarchy calls go to the scene object, which holds the tree, and its answers are mapped back to
// transforms.
Transform* Transform::parent() const {
    SceneObject* p = sceneObject().parent();
    return p != nullptr ? &p->transform() : nullptr;
}

// Scale comes first, then rotation, then translation. With local position (10,0,0), scale 2 and no
// rotation, (1,0,0) becomes (12,0,0) in the parent's space.
Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localPosition() + localRotation_ * Vector3::Scale(localScale_, local);
    const Transform* p = parent();
    return p != nullptr ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in the opposite order: ancestors from the root down, then translation,
// rotation and scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    const Vector3 inParent = p != nullptr ? p->InverseTransformPoint(world) : world;
    const Vector3 unrotated = localRotation_.Inverse() * (inParent - localPosition());
    // An axis scaled to 0 has no inverse, so it yields 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(unrotated.x, localScale_.x), div(unrotated.y, localScale_.y),
            div(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p != nullptr ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    SetLocalPosition(p != nullptr ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p != nullptr ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    // Since world = parent * local, the parent's inverse must be multiplied on the left;
    // quaternion products do not commute.
    SetLocalRotation(p != nullptr ? p->rotation().Inverse() * world : world);
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p != nullptr ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    return sceneObject().SetParent(parent != nullptr ? &parent->sceneObject() : nullptr,
                                   worldPositionStays);
}

std::size_t Transform::childCount() const {
    return sceneObject().childCount();
}

Transform* Transform::GetChild(std::size_t index) const {
    auto child = sceneObject().GetChild(index);
    return child ? &child->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    auto hit = sceneObject().Find(path);
    return hit ? &hit->transform() : nullptr;
}

// Writes the fields directly, bypassing the virtual SetLocalPosition and the normalization in
// SetLocalRotation.
void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

}  // namespace vantrel::engine
