// Transforms: the position, rotation and scale of a scene object relative to its parent, and
// the world values derived from the parent chain. Every scene object has exactly one; it is
// the first component of the object and cannot be removed on its own.
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace vantrel::engine {

/// @brief Position, rotation and scale of a scene object.
class Transform : public Component {
  public:
    Transform() = default;
    Transform(const Transform&) = default;

    /// @brief Position relative to the parent.
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q.Normalized(); }
    /// @brief Local rotation as Euler angles in degrees.
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    /// @brief World position.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    /// @brief World rotation.
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// @brief World scale (product of the local scales along the chain).
    Vector3 lossyScale() const;

    /// @brief A point in this transform's space to world space.
    Vector3 TransformPoint(Vector3 local) const;
    /// @brief A world point to this transform's space.
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// @brief The parent's transform, or null for a root.
    Transform* parent() const;
    /// @brief Moves the object under `parent` (null: to the root); see SceneObject::SetParent.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    /// @brief The transform of the child at `index`, or null when out of range.
    Transform* GetChild(std::size_t index) const;
    /// @brief The descendant's transform at the relative path "a/b", or null.
    Transform* Find(std::string_view path) const;

    /// @brief Copies the local values of `other` (used when cloning).
    virtual void CopyLocalFrom(const Transform& other);

  private:
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace vantrel::engine
