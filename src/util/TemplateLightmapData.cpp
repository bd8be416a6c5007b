// Template lightmaps merged into the scene's set.
#include "util/TemplateLightmapData.h"

#include <string>

#include "platform/engine/Lightmaps.h"
#include "platform/engine/Log.h"

namespace vantrel::util {

// Merges a template's lightmaps into the scene's set without adding those it already holds. For
// each template texture a scene position is worked out, the renderers are moved to those
// positions, and the extended set is installed last. With two scene maps and template maps A and
// B, where B is already at position 1, A is appended at 2; the positions are {2, 1}, so a record
// with index 0 ends up at 2.
void TemplateLightmapData::ApplyLightmaps(
    std::span<const RendererInfo> rendererInfo,
    std::span<const std::shared_ptr<engine::Texture2D>> lightmaps,
    std::span<const std::shared_ptr<engine::Texture2D>> lightmaps2) {
    if (rendererInfo.empty()) {
        return;
    }
    const std::vector<engine::LightmapData>& current = engine::LightmapSettings::lightmaps();
    std::vector<engine::LightmapData> combined = current;
    std::vector<int> offsets(lightmaps.size());
    for (std::size_t i = 0; i < lightmaps.size(); ++i) {
        int found = -1;
        // Textures are compared by pointer, and the last match is kept if the scene holds one
        // several times.
        for (std::size_t k = 0; k < current.size(); ++k) {
            if (current[k].lightmapColor == lightmaps[i]) {
                found = static_cast<int>(k);
            }
        }
        if (found >= 0) {
            offsets[i] = found;
        } else {
            // Taken before the push, so the old size is the new entry's position.
            offsets[i] = static_cast<int>(combined.size());
            // Missing direction maps (short stored data) leave the entry without one.
            combined.push_back({lightmaps[i], i < lightmaps2.size() ? lightmaps2[i] : nullptr});
        }
    }
    ApplyRendererInfo(rendererInfo, offsets);
    engine::LightmapSettings::SetLightmaps(std::move(combined));
}

void TemplateLightmapData::ApplyRendererInfo(std::span<const RendererInfo> infos,
                                             std::span<const int> arrayOffsetIndex) {
    for (const RendererInfo& info : infos) {
        if (!info.renderer || info.renderer->destroyed()) {
            continue;
        }
        // Checked before the index is used; -1, the default of a new record, is refused here too.
        if (info.lightmapIndex < 0 ||
            static_cast<std::size_t>(info.lightmapIndex) >= arrayOffsetIndex.size()) {
            engine::Log::Error("TemplateLightmapData: lightmap index " +
                               std::to_string(info.lightmapIndex) +
                               " names no lightmap of the template");
            continue;
        }
        info.renderer->lightmapIndex =
            arrayOffsetIndex[static_cast<std::size_t>(info.lightmapIndex)];
        info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
    }
}

}  // namespace vantrel::util
