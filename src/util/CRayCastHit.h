// The hit record of the scripts' ray casts: a plain value, copied on assignment, that a cast
// fills from the physics engine's hit.
#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Math.h"

namespace vantrel::engine {
class Collider;
class Rigidbody;
class SceneObject;
class Transform;
struct RaycastHit;
}  // namespace vantrel::engine

namespace vantrel::util {

/// @brief What a ray cast hit; every member zero or empty when new.
class CRayCastHit {
  public:
    bool isHit = false;
    engine::Vector3 barycentricCoordinate;
    std::shared_ptr<engine::Collider> collider;
    float distance = 0.0f;
    engine::Vector2 lightmapCoord;
    engine::Vector3 normal;
    engine::Vector3 point;
    std::shared_ptr<engine::Rigidbody> rigidbody;
    engine::Vector2 textureCoord;
    engine::Vector2 textureCoord2;
    int triangleIndex = 0;

    /// @brief The transform of the hit object, or null (none set, or its object is gone).
    engine::Transform* transform() const;
    /// @brief Sets the transform (null for none).
    void SetTransform(engine::Transform* transform);

    /// @brief `ret` filled from a cast's result: on a hit `isHit` and every member copied from
    /// `hit`; on a miss only `isHit` set to false.
    static CRayCastHit Filled(CRayCastHit ret, const std::optional<engine::RaycastHit>& hit);

  private:
    // Held through its object, so a record that outlives the object reads as empty.
    std::weak_ptr<engine::SceneObject> transformOwner_;
};

}  // namespace vantrel::util
