// Script binding of the lightmap renderer record and of the two lightmap components.
#include <stdexcept>
#include <vector>

#include "platform/engine/Renderer.h"
#include "platform/lua/FieldProperties.h"
#include "util/CTemplateLightmapData.h"
#include "util/TemplateLightmapData.h"
#include "util/UtilBindings.h"

namespace vantrel::detail {

void RegisterLightmapBindings(lua::LuaState& state) {
    using Info = LightmapRendererInfo;
    lua::Class<Info>(state, "LightmapRendererInfo")
        .Doc(
            "A renderer and its place in a lightmap component's textures (a copy: assign the "
            "component's list to apply changes).")
        .Constructor<>()
        .Doc("A record without renderer, index -1, scale-offset {0, 0, 0, 0}.")
        .Field("renderer", &Info::renderer)
        .Doc("The renderer, or nil.")
        .Field("lightmapIndex", &Info::lightmapIndex)
        .Doc("Position in the component's own lightmap textures.")
        .Property(
            "lightmapOffsetScale",
            [](const Info& i) {
                const engine::Vector4 v = i.lightmapOffsetScale;
                return std::vector<float>{v.x, v.y, v.z, v.w};
            },
            [](Info& i, const std::vector<float>& v) {
                if (v.size() != 4) {
                    throw std::invalid_argument(
                        "lightmapOffsetScale: {scale x, scale y, offset x, offset y}");
                }
                i.lightmapOffsetScale = {v[0], v[1], v[2], v[3]};
            })
        .Doc("{scale x, scale y, offset x, offset y} of the renderer's lightmap coordinates.");

    lua::ComponentClass<CTemplateLightmapData>(state, "CTemplateLightmapData")
        .Base<engine::Component>()
        .Field("mRendererInfoList", &CTemplateLightmapData::mRendererInfoList)
        .Doc("One record per lightmapped renderer (copies).")
        .Method("SaveLightmap", &CTemplateLightmapData::SaveLightmap)
        .Doc("Records the lightmapped renderers of the object and the scene's lightmaps.")
        .Method("LoadLightmap", &CTemplateLightmapData::LoadLightmap)
        .Doc(
            "Restores the records and, with textures, makes them the scene's lightmaps; also "
            "runs when a copy of the object is created.");

    lua::ComponentClass<TemplateLightmapData>(state, "TemplateLightmapData")
        .Base<engine::Component>()
        .Field("m_RendererInfo", &TemplateLightmapData::m_RendererInfo)
        .Doc("One record per lightmapped renderer (copies).")
        .Method("Apply",
                [](const TemplateLightmapData& d) {
                    TemplateLightmapData::ApplyLightmaps(d.m_RendererInfo, d.m_Lightmaps,
                                                         d.m_Lightmaps2);
                })
        .Doc(
            "Merges the lightmaps into the scene's and remaps the renderers now; also runs "
            "when a copy of the object is created.");
}

}  // namespace vantrel::detail
