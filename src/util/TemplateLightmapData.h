// Lightmaps carried by a template object that are merged into the scene's lightmap set when an
// instance of the template is created; the instance's renderers are remapped to the merged
// positions, so several instances share one copy of their lightmaps.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Texture.h"
#include "util/LightmapRendererInfo.h"

namespace vantrel::util {

/// @brief Merges the template's lightmaps into the scene's on creation.
class TemplateLightmapData : public engine::CloneableComponent<TemplateLightmapData> {
  public:
    using RendererInfo = LightmapRendererInfo;

    std::vector<RendererInfo> m_RendererInfo;
    /// @brief The records in their template form (RendererRecords).
    std::vector<engine::ui::FieldRecord> RendererRecordList() const {
        return RendererRecords(sceneObject(), m_RendererInfo);
    }
    /// @brief Replaces the records with those of their template form.
    void SetRendererRecordList(const std::vector<engine::ui::FieldRecord>& records) {
        m_RendererInfo = RendererInfos(sceneObject(), records);
    }
    /// @brief Colour lightmaps.
    std::vector<std::shared_ptr<engine::Texture2D>> m_Lightmaps;
    /// @brief Direction lightmaps, one per colour lightmap at the same position.
    std::vector<std::shared_ptr<engine::Texture2D>> m_Lightmaps2;

    /// @brief Appends the lightmaps the scene does not hold yet and points the renderers at
    /// their entries. A record whose index names no lightmap is skipped with a log line.
    static void ApplyLightmaps(std::span<const RendererInfo> rendererInfo,
                               std::span<const std::shared_ptr<engine::Texture2D>> lightmaps,
                               std::span<const std::shared_ptr<engine::Texture2D>> lightmaps2);
    /// @brief Sets each record's renderer to position arrayOffsetIndex[record's index].
    static void ApplyRendererInfo(std::span<const RendererInfo> infos,
                                  std::span<const int> arrayOffsetIndex);

  protected:
    void Awake() override { ApplyLightmaps(m_RendererInfo, m_Lightmaps, m_Lightmaps2); }
    void RemapReferences(const engine::CloneMap& map) override {
        RemapRenderers(m_RendererInfo, map);
    }
};

}  // namespace vantrel::util
