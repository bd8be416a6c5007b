// The lightmap placement of one renderer inside a template object, as the lightmap components
// store it with the template.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ui/FieldRegistry.h"

namespace vantrel::util {

/// @brief A renderer and the lightmap entry and scale-offset it uses.
struct LightmapRendererInfo {
    std::shared_ptr<engine::Renderer> renderer;
    /// @brief Position in the template's own lightmap texture list.
    int lightmapIndex = -1;
    /// @brief Lightmap scale (x, y) and offset (z, w).
    engine::Vector4 lightmapOffsetScale;
};

/// @brief Points every record's renderer at its copy in a cloned subtree.
void RemapRenderers(std::vector<LightmapRendererInfo>& infos, const engine::CloneMap& map);

/// @brief The renderers of `root` and of its active descendants, in hierarchy order.
std::vector<std::shared_ptr<engine::Renderer>> RenderersInTemplate(engine::SceneObject& root);

/// @brief The template form of renderer records: {renderer, lightmapIndex, scaleX, scaleY,
/// offsetX, offsetY} each, the renderer by the path of its object below `owner` ("." for
/// `owner` itself, "" for one elsewhere or none).
std::vector<engine::ui::FieldRecord> RendererRecords(
    const engine::SceneObject& owner, const std::vector<LightmapRendererInfo>& infos);
/// @brief Renderer records read back from their template form below `owner`.
std::vector<LightmapRendererInfo> RendererInfos(
    const engine::SceneObject& owner, const std::vector<engine::ui::FieldRecord>& records);

}  // namespace vantrel::util
