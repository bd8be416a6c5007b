// Editor fields of the utilities' components, one block per type.
#include "util/UtilFields.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "util/CAnimationEvent.h"
#include "util/CTemplateLightmapData.h"
#include "util/ReloadingShader.h"
#include "util/TemplateLightmapData.h"

namespace vantrel {
namespace {

// The path from `from` down to `to` ("." for `from` itself), or "" when `to` is not below it.
std::string PathBelow(const engine::SceneObject& from, const engine::SceneObject& to) {
    // Built from the bottom up: each step puts the current object's name and a slash before what
    // was collected so far. An object "Lamp" in "Wall" below `from` gives first "Lamp", then
    // "Wall/Lamp". Names are all the path holds, so two siblings of the same name share one path.
    std::string path;
    for (const engine::SceneObject* o = &to; o != nullptr;) {
        if (o == &from) {
            return path.empty() ? "." : path;
        }
        std::string below = o->name();
        if (!path.empty()) {
            below += '/';
            below += path;
        }
        path = std::move(below);
        const engine::Transform* parent = o->transform().parent();
        o = parent != nullptr ? &parent->sceneObject() : nullptr;
    }
    // The top of the hierarchy was reached without meeting `from`, so the object lies outside this
    // subtree and has no path.
    return {};
}

// The first renderer of the object at `path` below `from` ("." itself), or null.
std::shared_ptr<engine::Renderer> RendererAt(const engine::SceneObject& from,
                                             const std::string& path) {
    // An empty path stands for a record without a renderer or with one outside the subtree.
    if (path.empty()) {
        return nullptr;
    }
    // `from` must be owned by a shared_ptr for the "." case, since shared_from_this throws
    // otherwise.
    const auto object = path == "."
                            ? std::const_pointer_cast<engine::SceneObject>(from.shared_from_this())
                            : from.Find(path);
    // A path that finds nothing, or an object without a renderer, gives null rather than an error.
    return object ? object->GetComponent<engine::Renderer>() : nullptr;
}

// Renderer records as {renderer, lightmapIndex, scaleX, scaleY, offsetX, offsetY}, the
// renderer by its path below the component's object.
template <class T>
ui::FieldInfo RendererRecords(std::string name, std::string doc,
                              std::vector<LightmapRendererInfo> T::*member) {
    // The member pointer lets one function serve both components, whose lists have different
    // names. The two lambdas below capture it by value, so they stay usable after this function
    // has returned. Columns, the value list after them and both lambdas must agree on the order of
    // the six values.
    return ui::RecordsField<T>(
        std::move(name), std::move(doc),
        {
            ui::RecordField("renderer", ui::FieldKind::String,
                            "Path of the renderer's object below this one (\".\" for itself)."),
            ui::RecordField("lightmapIndex", ui::FieldKind::Int,
                            "Position in the component's own lightmap textures."),
            ui::RecordField("scaleX", ui::FieldKind::Float, "Lightmap scale x."),
            ui::RecordField("scaleY", ui::FieldKind::Float, "Lightmap scale y."),
            ui::RecordField("offsetX", ui::FieldKind::Float, "Lightmap offset x."),
            ui::RecordField("offsetY", ui::FieldKind::Float, "Lightmap offset y."),
        },
        {std::string("."), 0, 1.0f, 1.0f, 0.0f, 0.0f},
        [member](const T& c) {
            // The rows are a copy; editing them changes the component only when they are passed to
            // the setter.
            std::vector<ui::FieldRecord> out;
            for (const LightmapRendererInfo& info : c.*member) {
                const auto o = info.renderer ? info.renderer->sceneObjectPtr() : nullptr;
                const engine::Vector4 s = info.lightmapOffsetScale;
                // A renderer on "Wall/Lamp" with index 2, scale 0.5 by 0.5 and offset 0, 0.25
                // becomes {"Wall/Lamp", 2, 0.5, 0.5, 0, 0.25}. The vector's x and y are the scale,
                // z and w the offset.
                out.push_back({o ? PathBelow(c.sceneObject(), *o) : std::string(),
                               info.lightmapIndex, s.x, s.y, s.z, s.w});
            }
            return out;
        },
        [member](T& c, const std::vector<ui::FieldRecord>& records) {
            // The new list is built aside and moved in at the end, so a value of the wrong type,
            // on which std::get throws, leaves the component's old records in place.
            std::vector<LightmapRendererInfo> infos;
            infos.reserve(records.size());
            for (const ui::FieldRecord& r : records) {
                // Paths are resolved at this moment, so the child objects must already exist when
                // the records are set. One row gives one record even if its path finds no
                // renderer.
                infos.push_back({RendererAt(c.sceneObject(), std::get<std::string>(r[0])),
                                 std::get<int>(r[1]),
                                 {std::get<float>(r[2]), std::get<float>(r[3]),
                                  std::get<float>(r[4]), std::get<float>(r[5])}});
            }
            c.*member = std::move(infos);
        });
}

using Textures = std::vector<std::shared_ptr<engine::Texture2D>>;

}  // namespace

// Registers the five component types one after another, each with its name, its description and a
// getter and setter per field. Setting a lightmap field here only stores data: the scene's
// lightmaps and the renderers change when the component wakes or is told to apply.
void RegisterUtilFields(ui::ComponentRegistry& registry) {
    registry.Register(ui::SceneTypeEntry<CAnimationEvent>(
        "CAnimationEvent", "",
        "Restarts its effect object when an animation event calls "
        "AnimationEventCallBack(\"eff\").",
        {
            ui::Field<CAnimationEvent, std::shared_ptr<engine::SceneObject>>(
                "obj",
                "The effect object; at start it becomes the child \"eff\" (nil without one).",
                [](const CAnimationEvent& e) { return e.effect(); },
                [](CAnimationEvent& e, const std::shared_ptr<engine::SceneObject>& o) {
                    // Goes through the component's own setter, while the lightmap blocks below
                    // assign their members directly.
                    e.SetEffect(o);
                }),
        }));

    using Replacing = CTemplateLightmapData;
    // The texture order matters, because the list becomes the scene's set as it stands: a record
    // with index 1 shows the second texture. Reordering the textures means renumbering the
    // records.
    registry.Register(ui::SceneTypeEntry<Replacing>(
        "CTemplateLightmapData", "",
        "Lightmaps of a template object: when a copy is created they become the scene's whole "
        "(non-directional) lightmap set and the renderers get their stored places.",
        {
            ui::Field<Replacing, Textures>(
                "lightmapTexs", "The colour lightmaps, in lightmap order.",
                [](const Replacing& c) { return c.lightmapTexs; },
                [](Replacing& c, const Textures& t) { c.lightmapTexs = t; }),
            RendererRecords<Replacing>("mRendererInfoList", "One record per lightmapped renderer.",
                                       &Replacing::mRendererInfoList),
        }));

    using Merging = TemplateLightmapData;
    // Here a record's index is a position in `m_Lightmaps`, not in the scene; it is translated
    // when the maps are merged. The two texture lists are paired by position, and a colour map
    // beyond the end of `m_Lightmaps2` gets no direction map.
    registry.Register(ui::SceneTypeEntry<Merging>(
        "TemplateLightmapData", "",
        "Lightmaps of a template object: when a copy is created those the scene lacks are "
        "appended to its lightmap set and the renderers point at the merged places.",
        {
            RendererRecords<Merging>("m_RendererInfo", "One record per lightmapped renderer.",
                                     &Merging::m_RendererInfo),
            ui::Field<Merging, Textures>(
                "m_Lightmaps", "The colour lightmaps.",
                [](const Merging& c) { return c.m_Lightmaps; },
                [](Merging& c, const Textures& t) { c.m_Lightmaps = t; }),
            ui::Field<Merging, Textures>(
                "m_Lightmaps2", "The directional lightmaps, one per colour lightmap.",
                [](const Merging& c) { return c.m_Lightmaps2; },
                [](Merging& c, const Textures& t) { c.m_Lightmaps2 = t; }),
        }));

    // The reference is kept only as template data, and cloning redirects it through the clone map.
    registry.Register(ui::TypeEntry<CUIReloadingShader>(
        "CUIReloadingShader", "",
        "Marks a UI particle effect whose shader is reloaded by name; nothing happens at run "
        "time.",
        {
            ui::ComponentField<CUIReloadingShader, engine::ParticleSystem>(
                "ps", "ParticleSystem", "The particle system it marks (unused at run time).",
                [](const CUIReloadingShader& c) { return c.ps; },
                [](CUIReloadingShader& c, std::shared_ptr<engine::ParticleSystem> p) {
                    // The pointer arrives by value, so it can be moved in; null clears the
                    // reference.
                    c.ps = std::move(p);
                }),
        }));
    // An empty field list, as the marker has no members to edit.
    registry.Register(ui::SceneTypeEntry<ReloadingShader>(
        "ReloadingShader", "",
        "Marks an object whose materials' shaders are reloaded by name; nothing happens at run "
        "time.",
        {}));
}

}  // namespace vantrel
