// Renderers: the components that draw an object's geometry, with the part of the scene's baked
// lightmaps they use (an index into the scene's lightmap set and a scale and offset applied to
// the second texture coordinates).
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Math.h"

namespace vantrel::engine {

/// @brief Base of the components that draw.
class Renderer : public Component {
  public:
    /// @brief Index into the scene's lightmaps; -1 for none.
    int lightmapIndex = -1;
    /// @brief Scale (x, y) and offset (z, w) from the mesh's second texture coordinates to the
    /// lightmap's.
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};

    /// @brief The scale part of lightmapScaleOffset.
    Vector2 lightmapScale() const { return {lightmapScaleOffset.x, lightmapScaleOffset.y}; }
    void SetLightmapScale(Vector2 scale) {
        lightmapScaleOffset.x = scale.x;
        lightmapScaleOffset.y = scale.y;
    }
    /// @brief The offset part of lightmapScaleOffset, added after the scale.
    Vector2 lightmapOffset() const { return {lightmapScaleOffset.z, lightmapScaleOffset.w}; }
    void SetLightmapOffset(Vector2 offset) {
        lightmapScaleOffset.z = offset.x;
        lightmapScaleOffset.w = offset.y;
    }

    /// @brief The materials, one per sub-mesh; the first is the shared material.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    std::shared_ptr<Material> sharedMaterial() const {
        return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
    }
    void SetSharedMaterial(const std::shared_ptr<Material>& material) {
        sharedMaterials.assign(1, material);
    }

    /// @brief A mesh coordinate mapped into the lightmap.
    Vector2 LightmapCoord(Vector2 uv2) const {
        return {uv2.x * lightmapScaleOffset.x + lightmapScaleOffset.z,
                uv2.y * lightmapScaleOffset.y + lightmapScaleOffset.w};
    }

  protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;
};

/// @brief Draws the mesh of the object's mesh filter.
class MeshRenderer : public CloneableComponent<MeshRenderer, Renderer> {};

}  // namespace vantrel::engine
