// The scene's baked lighting: its set of lightmaps (renderers refer to an entry by position)
// and the render settings such as the sky box.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"

namespace vantrel::engine {

/// @brief One entry of the lightmap set: a colour texture and an optional direction texture.
struct LightmapData {
    std::shared_ptr<Texture2D> lightmapColor;
    std::shared_ptr<Texture2D> lightmapDir;
};

/// @brief Whether lightmaps carry directions.
enum class LightmapsMode { NonDirectional = 0, CombinedDirectional = 1 };

/// @brief The scene's lightmap set.
class LightmapSettings {
  public:
    static const std::vector<LightmapData>& lightmaps();
    static void SetLightmaps(std::vector<LightmapData> lightmaps);
    static LightmapsMode lightmapsMode();
    static void SetLightmapsMode(LightmapsMode mode);
    /// @brief Empty set, non-directional (engine reset).
    static void Reset();
};

/// @brief Scene-wide render settings.
class RenderSettings {
  public:
    static const std::shared_ptr<Material>& skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    static void Reset();
};

}  // namespace vantrel::engine
