// Lightmap renderer records: finding a template's renderers and their copies.
#include "util/LightmapRendererInfo.h"

#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "platform/engine/CloneRemap.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace vantrel::util {

namespace {

// The path from `from` down to `to` ("." for `from` itself), or "" when `to` is not below it.
std::string PathBelow(const engine::SceneObject& from, const engine::SceneObject& to) {
    // Walks from `to` up through the parents, putting each name in front of the path so far. For a
    // lamp under a wall under `from`, the path grows from "Lamp" to "Wall/Lamp" and is returned
    // when the walk reaches `from`. If `to` is `from`, the path is still empty and "." is
    // returned.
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
    // The walk passed the root without meeting `from`.
    return {};
}

// The first renderer of the object at `path` below `from` ("." itself), or null.
std::shared_ptr<engine::Renderer> RendererAt(const engine::SceneObject& from,
                                             const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    // "." is the marker written by PathBelow, not a child name, so it is resolved here instead of
    // by Find. The cast drops const so that both branches have the same type.
    const auto object = path == "."
                            ? std::const_pointer_cast<engine::SceneObject>(from.shared_from_this())
                            : from.Find(path);
    return object ? object->GetComponent<engine::Renderer>() : nullptr;
}

// Depth first: an object's own renderers come before those of its children.
void Collect(engine::SceneObject& object, std::vector<std::shared_ptr<engine::Renderer>>& out) {
    for (auto& r : object.GetComponents<engine::Renderer>()) {
        out.push_back(std::move(r));
    }
    for (std::size_t i = 0; i < object.transform().childCount(); ++i) {
        engine::SceneObject& child = object.transform().GetChild(i)->sceneObject();
        // An inactive child is skipped with its whole subtree. The root's own active flag is not
        // looked at.
        if (child.activeSelf()) {
            Collect(child, out);
        }
    }
}

}  // namespace

// Runs for a cloned component, whose records would otherwise still name the template's renderers.
void RemapRenderers(std::vector<LightmapRendererInfo>& infos, const engine::CloneMap& map) {
    for (LightmapRendererInfo& info : infos) {
        info.renderer = engine::Remapped(map, info.renderer);
    }
}

std::vector<std::shared_ptr<engine::Renderer>> RenderersInTemplate(engine::SceneObject& root) {
    std::vector<std::shared_ptr<engine::Renderer>> out;
    Collect(root, out);
    return out;
}

std::vector<engine::ui::FieldRecord> RendererRecords(
    const engine::SceneObject& owner, const std::vector<LightmapRendererInfo>& infos) {
    std::vector<engine::ui::FieldRecord> out;
    for (const LightmapRendererInfo& info : infos) {
        // A missing renderer still yields a row, with an empty path, so rows and records keep the
        // same positions.
        const auto o = info.renderer ? info.renderer->sceneObjectPtr() : nullptr;
        const engine::Vector4 s = info.lightmapOffsetScale;
        out.push_back(
            {o ? PathBelow(owner, *o) : std::string(), info.lightmapIndex, s.x, s.y, s.z, s.w});
    }
    return out;
}

std::vector<LightmapRendererInfo> RendererInfos(
    const engine::SceneObject& owner, const std::vector<engine::ui::FieldRecord>& records) {
    std::vector<LightmapRendererInfo> infos;
    infos.reserve(records.size());
    for (const engine::ui::FieldRecord& r : records) {
        // Values are read by position and exact type, in the order RendererRecords writes them;
        // std::get throws when a value has another type. A path that leads to no renderer gives a
        // record with a null renderer, which both lightmap components skip when applying.
        infos.push_back({RendererAt(owner, std::get<std::string>(r[0])),
                         std::get<int>(r[1]),
                         {std::get<float>(r[2]), std::get<float>(r[3]), std::get<float>(r[4]),
                          std::get<float>(r[5])}});
    }
    return infos;
}

}  // namespace vantrel::util
