// Physics queries: ray casts against the live colliders of the scene, closest hit first, with
// layers and the layer-collision matrix. Hits on mesh colliders also report the triangle, the
// barycentric coordinate and the texture and lightmap coordinates at the hit point.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "platform/engine/Math.h"

namespace vantrel::engine {

class Collider;
class Rigidbody;
class Transform;

/// @brief What a ray cast hit.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    /// @brief Mesh colliders: weights of the hit triangle's three vertices; else zero.
    Vector3 barycentricCoordinate;
    /// @brief Mesh colliders: index of the hit triangle; else -1.
    int triangleIndex = -1;
    /// @brief Mesh colliders: first and second texture coordinates at the hit point.
    Vector2 textureCoord;
    Vector2 textureCoord2;
    /// @brief Mesh colliders: the second coordinates mapped by the object's renderer into its
    /// lightmap.
    Vector2 lightmapCoord;
    std::shared_ptr<Collider> collider;
    std::shared_ptr<Rigidbody> rigidbody;
    /// @brief The hit collider's transform.
    Transform* transform() const;
};

/// @brief Queries of the scene's colliders.
class Physics {
  public:
    /// @brief The layer that default ray casts skip.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// @brief The closest collider on a layer of `layerMask` that the ray meets within
    /// `maxDistance`; false (hit untouched) when there is none or the direction is zero.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        std::uint32_t layerMask = kDefaultRaycastLayers);
    /// @brief Makes the physics engine ignore (or again consider) contacts between two layers.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// @brief Every layer pair considered again (engine reset).
    static void ResetLayerCollisions();
};

}  // namespace vantrel::engine
