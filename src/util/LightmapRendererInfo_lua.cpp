// Declarations of the two lightmap components, with the script class of their renderer records.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Renderer.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "util/CTemplateLightmapData.h"
#include "util/TemplateLightmapData.h"
#include "util/UtilBindings.h"

namespace vantrel::util::detail {

namespace {

// The records of the two components' renderers, in the same template form.
template <class T>
engine::ui::FieldInfo RendererRecordsField(std::string name) {
    // The column order and kinds must match what RendererRecords writes and RendererInfos reads,
    // since both work by position: path, index, scale x, scale y, offset x, offset y. The last
    // braced list holds one value per column in that same order. Any `T` with the two record list
    // accessors can use this field.
    return engine::ui::RecordsField(
        std::move(name), "One record per lightmapped renderer.",
        {
            engine::ui::RecordField(
                "renderer", engine::ui::FieldKind::String,
                "Path of the renderer's object below this one (\".\" for itself)."),
            engine::ui::RecordField("lightmapIndex", engine::ui::FieldKind::Int,
                                    "Position in the component's own lightmap textures."),
            engine::ui::RecordField("scaleX", engine::ui::FieldKind::Float, "Lightmap scale x."),
            engine::ui::RecordField("scaleY", engine::ui::FieldKind::Float, "Lightmap scale y."),
            engine::ui::RecordField("offsetX", engine::ui::FieldKind::Float, "Lightmap offset x."),
            engine::ui::RecordField("offsetY", engine::ui::FieldKind::Float, "Lightmap offset y."),
        },
        {std::string("."), 0, 1.0f, 1.0f, 0.0f, 0.0f}, &T::RendererRecordList,
        &T::SetRendererRecordList);
}

// Registers the script class that both components' record lists are made of. It is attached as a
// companion to the CTemplateLightmapData declaration alone, so it is registered once, although the
// members of TemplateLightmapData use it too.
void RegisterRendererInfo(lua::LuaState& state) {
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
                // The four numbers leave as a new list, so changing an element in a script does
                // not touch the record; the whole list has to be assigned back.
                const engine::Vector4 v = i.lightmapOffsetScale;
                return std::vector<float>{v.x, v.y, v.z, v.w};
            },
            [](Info& i, const std::vector<float>& v) {
                // The length is checked before any element is read, so a list of three or five
                // numbers raises an error and leaves the record unchanged.
                if (v.size() != 4) {
                    throw std::invalid_argument(
                        "lightmapOffsetScale: {scale x, scale y, offset x, offset y}");
                }
                // {0.5, 0.5, 0, 0.25} means half scale on both axes, moved by a quarter in y.
                i.lightmapOffsetScale = {v[0], v[1], v[2], v[3]};
            })
        .Doc("{scale x, scale y, offset x, offset y} of the renderer's lightmap coordinates.");
}

// Adds what the field list of the declaration does not cover: the records as script objects rather
// than rows, and the two calls that capture and restore them.
void ReplacingMembers(lua::LuaState& /*state*/, lua::Class<CTemplateLightmapData>& cls) {
    cls.Field("mRendererInfoList", &CTemplateLightmapData::mRendererInfoList)
        .Doc("One record per lightmapped renderer (copies).")
        .Method("SaveLightmap", &CTemplateLightmapData::SaveLightmap)
        .Doc("Records the lightmapped renderers of the object and the scene's lightmaps.")
        .Method("LoadLightmap", &CTemplateLightmapData::LoadLightmap)
        .Doc(
            "Restores the records and, with textures, makes them the scene's lightmaps; also "
            "runs when a copy of the object is created.");
}

// The merging counterpart of ReplacingMembers. It offers no capture call, so the records and
// textures have to come from the template or be assigned.
void MergingMembers(lua::LuaState& /*state*/, lua::Class<TemplateLightmapData>& cls) {
    cls.Field("m_RendererInfo", &TemplateLightmapData::m_RendererInfo)
        .Doc("One record per lightmapped renderer (copies).")
        .Method("Apply",
                [](const TemplateLightmapData& d) {
                    // Passes the component's own three lists, just as Awake does. Calling it again
                    // while the scene's set is unchanged appends nothing, because the textures are
                    // then found in the set.
                    TemplateLightmapData::ApplyLightmaps(d.m_RendererInfo, d.m_Lightmaps,
                                                         d.m_Lightmaps2);
                })
        .Doc(
            "Merges the lightmaps into the scene's and remaps the renderers now; also runs "
            "when a copy of the object is created.");
}

}  // namespace

// The declaration is built on the first call and the same object is returned afterwards, so field
// registration and Lua registration share one description, and nothing depends on the
// initialization order of static objects in different source files.
const engine::ui::ComponentDeclaration& CTemplateLightmapDataDeclaration() {
    using Replacing = CTemplateLightmapData;
    // Ties together the type entry with its stored fields, the hook that adds the script-only
    // members, and the companion class used by those members.
    static const engine::ui::Declared<Replacing> declaration(
        engine::ui::SceneTypeEntry<Replacing>(
            "CTemplateLightmapData",
            "Lightmaps of a template object: when a copy is created they become the scene's "
            "whole (non-directional) lightmap set and the renderers get their stored places.",
            {
                engine::ui::Field("lightmapTexs", "The colour lightmaps, in lightmap order.",
                                  &Replacing::lightmapTexs),
                RendererRecordsField<Replacing>("mRendererInfoList"),
            }),
        ReplacingMembers, {.companions = RegisterRendererInfo});
    return declaration;
}

// Built once on first use, like the declaration above.
const engine::ui::ComponentDeclaration& TemplateLightmapDataDeclaration() {
    using Merging = TemplateLightmapData;
    // No companion is named here, as the record class already comes with the CTemplateLightmapData
    // declaration. Naming it again would run its registration twice on the same state.
    static const engine::ui::Declared<Merging> declaration(
        engine::ui::SceneTypeEntry<Merging>(
            "TemplateLightmapData",
            "Lightmaps of a template object: when a copy is created those the scene lacks are "
            "appended to its lightmap set and the renderers point at the merged places.",
            {
                RendererRecordsField<Merging>("m_RendererInfo"),
                engine::ui::Field("m_Lightmaps", "The colour lightmaps.", &Merging::m_Lightmaps),
                engine::ui::Field("m_Lightmaps2",
                                  "The directional lightmaps, one per colour lightmap.",
                                  &Merging::m_Lightmaps2),
            }),
        MergingMembers);
    return declaration;
}

}  // namespace vantrel::util::detail
