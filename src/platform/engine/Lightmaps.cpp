// The scene's baked lighting state.
#include "platform/engine/Lightmaps.h"

namespace vantrel::engine {

namespace {

// Keeps one lighting record for the whole process, shared by two static classes: LightmapSettings
// works on the lightmaps and their mode, RenderSettings on the sky box. Each Reset clears its own
// part, so a full reset takes both calls.
struct SceneLighting {
    std::vector<LightmapData> lightmaps;
    LightmapsMode mode = LightmapsMode::NonDirectional;
    std::shared_ptr<Material> skybox;
};

SceneLighting& Lighting() {
    static SceneLighting lighting;
    return lighting;
}

}  // namespace

// Refers to the live set, so a later SetLightmaps or Reset changes what the caller holds.
const std::vector<LightmapData>& LightmapSettings::lightmaps() {
    return Lighting().lightmaps;
}
void LightmapSettings::SetLightmaps(std::vector<LightmapData> lightmaps) {
    Lighting().lightmaps = std::move(lightmaps);
}
LightmapsMode LightmapSettings::lightmapsMode() {
    return Lighting().mode;
}
void LightmapSettings::SetLightmapsMode(LightmapsMode mode) {
    Lighting().mode = mode;
}
void LightmapSettings::Reset() {
    Lighting().lightmaps.clear();
    Lighting().mode = LightmapsMode::NonDirectional;
}

const std::shared_ptr<Material>& RenderSettings::skybox() {
    return Lighting().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    Lighting().skybox = std::move(material);
}
void RenderSettings::Reset() {
    Lighting().skybox.reset();
}

}  // namespace vantrel::engine
