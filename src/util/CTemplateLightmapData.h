// Lightmaps carried by a template object that replace the scene's whole lightmap set when an
// instance of the template is created.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Texture.h"
#include "util/LightmapRendererInfo.h"

namespace vantrel::util {

/// @brief Replaces the scene's lightmaps with the template's own on creation.
class CTemplateLightmapData : public engine::CloneableComponent<CTemplateLightmapData> {
  public:
    using RendererInfo = LightmapRendererInfo;

    /// @brief Colour lightmaps, in lightmap order.
    std::vector<std::shared_ptr<engine::Texture2D>> lightmapTexs;
    /// @brief One record per lightmapped renderer.
    std::vector<RendererInfo> mRendererInfoList;
    /// @brief The records in their template form (RendererRecords).
    std::vector<engine::ui::FieldRecord> RendererRecordList() const {
        return RendererRecords(sceneObject(), mRendererInfoList);
    }
    /// @brief Replaces the records with those of their template form.
    void SetRendererRecordList(const std::vector<engine::ui::FieldRecord>& records) {
        mRendererInfoList = RendererInfos(sceneObject(), records);
    }

    /// @brief Captures the lightmapped renderers of the object and the scene's lightmaps.
    void SaveLightmap();
    /// @brief Gives the renderers their stored placement and, when textures are stored, makes
    /// them the scene's (non-directional) lightmap set. Nothing changes without records.
    void LoadLightmap();

  protected:
    void Awake() override { LoadLightmap(); }
    void RemapReferences(const engine::CloneMap& map) override {
        RemapRenderers(mRendererInfoList, map);
    }
};

}  // namespace vantrel::util
