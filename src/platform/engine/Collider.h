// Colliders: the shapes of scene objects that physics queries hit. A collider takes part in
// queries while it is live (enabled, its object active); it follows its object's world position,
// rotation and scale. Rigid bodies only mark the objects that would move under physics: the
// engine answers queries and does not simulate.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Mesh.h"

namespace vantrel::engine {

/// @brief Marks an object (and its colliders below it) as a physics body.
class Rigidbody : public CloneableComponent<Rigidbody> {
  public:
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
};

/// @brief The kinds of collider shape.
enum class ColliderShape { Box, Sphere, Capsule, Mesh };

/// @brief Base of the colliders.
class Collider : public Component {
  public:
    ~Collider() override;
    virtual ColliderShape shape() const = 0;
    /// @brief Triggers are hit by queries like solid colliders.
    bool isTrigger = false;
    /// @brief The rigid body on this object or the nearest parent that has one, or null.
    std::shared_ptr<Rigidbody> attachedRigidbody() const;
    /// @brief Changes whenever the shape's own parameters change.
    int shapeVersion() const { return shapeVersion_; }

  protected:
    Collider() = default;
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}
    void ShapeChanged() { ++shapeVersion_; }
    void OnEnable() override;
    void OnDisable() override;

  private:
    int shapeVersion_ = 0;
};

/// @brief A box of `size` centred on `center` (object space).
class BoxCollider : public CloneableComponent<BoxCollider, Collider> {
  public:
    ColliderShape shape() const override { return ColliderShape::Box; }
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c, ShapeChanged(); }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s, ShapeChanged(); }

  private:
    Vector3 center_;
    Vector3 size_ = Vector3::One();
};

/// @brief A sphere; the largest axis of the object's scale scales the radius.
class SphereCollider : public CloneableComponent<SphereCollider, Collider> {
  public:
    ColliderShape shape() const override { return ColliderShape::Sphere; }
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c, ShapeChanged(); }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r, ShapeChanged(); }

  private:
    Vector3 center_;
    float radius_ = 0.5f;
};

/// @brief A capsule along axis `direction` (0 x, 1 y, 2 z); `height` includes both caps.
class CapsuleCollider : public CloneableComponent<CapsuleCollider, Collider> {
  public:
    ColliderShape shape() const override { return ColliderShape::Capsule; }
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c, ShapeChanged(); }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r, ShapeChanged(); }
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h, ShapeChanged(); }
    int direction() const { return direction_; }
    /// @brief Values outside 0..2 are taken as 1 (y).
    void SetDirection(int axis) { direction_ = axis >= 0 && axis <= 2 ? axis : 1, ShapeChanged(); }

  private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

/// @brief The triangles of a mesh (the object's mesh filter's when none is set).
class MeshCollider : public CloneableComponent<MeshCollider, Collider> {
  public:
    ColliderShape shape() const override { return ColliderShape::Mesh; }
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    /// @brief Uses `mesh` from now on; call again after changing the mesh's triangles. An
    /// invalid mesh (see Mesh::IsValid) is logged and collides with nothing.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh), ShapeChanged(); }

  protected:
    void Awake() override;

  private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace vantrel::engine
