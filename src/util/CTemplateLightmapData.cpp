// Template lightmaps that replace the scene's set.
#include "util/CTemplateLightmapData.h"

#include "platform/engine/Lightmaps.h"
#include "platform/engine/SceneObject.h"

namespace vantrel::util {

// Stores a template's baked lighting and puts it back by replacing the scene's lightmaps. Saving
// takes both the renderers' placements and the full texture list at one moment, so a stored index
// is a position in the stored list. Loading can then use the indices unchanged, because that list
// becomes the whole scene set.
void CTemplateLightmapData::SaveLightmap() {
    mRendererInfoList.clear();
    for (const auto& renderer : RenderersInTemplate(sceneObject())) {
        // An index of -1 means the renderer uses no lightmap.
        if (renderer->lightmapIndex != -1) {
            mRendererInfoList.push_back(
                {renderer, renderer->lightmapIndex, renderer->lightmapScaleOffset});
        }
    }
    lightmapTexs.clear();
    for (const engine::LightmapData& data : engine::LightmapSettings::lightmaps()) {
        lightmapTexs.push_back(data.lightmapColor);
    }
}

void CTemplateLightmapData::LoadLightmap() {
    if (mRendererInfoList.empty()) {
        return;
    }
    for (const RendererInfo& info : mRendererInfoList) {
        if (info.renderer && !info.renderer->destroyed()) {
            info.renderer->lightmapIndex = info.lightmapIndex;
            info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
        }
    }
    if (lightmapTexs.empty()) {
        return;
    }
    std::vector<engine::LightmapData> set;
    set.reserve(lightmapTexs.size());
    for (const auto& texture : lightmapTexs) {
        // Only colour maps are stored, hence the null second texture and the non-directional mode
        // set below.
        set.push_back({texture, nullptr});
    }
    engine::LightmapSettings::SetLightmapsMode(engine::LightmapsMode::NonDirectional);
    engine::LightmapSettings::SetLightmaps(std::move(set));
}

}  // namespace vantrel::util
