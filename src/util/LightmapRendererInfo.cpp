// Lightmap renderer records: finding a template's renderers and their copies.
#include "util/LightmapRendererInfo.h"

#include "platform/engine/CloneRemap.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace vantrel {

namespace {

// Lists the renderers in a template's object tree and redirects stored records to the copies made
// by cloning. The walk is depth first, and an inactive child cuts off its whole subtree, active
// grandchildren included.
void Collect(engine::SceneObject& object, std::vector<std::shared_ptr<engine::Renderer>>& out) {
    for (auto& r : object.GetComponents<engine::Renderer>()) {
        out.push_back(std::move(r));
    }
    for (std::size_t i = 0; i < object.transform().childCount(); ++i) {
        engine::SceneObject& child = object.transform().GetChild(i)->sceneObject();
        if (child.activeSelf()) {
            Collect(child, out);
        }
    }
}

}  // namespace

// Has to run before the records are applied, or the placement would go to the template's own
// renderers.
void RemapRenderers(std::vector<LightmapRendererInfo>& infos, const engine::CloneMap& map) {
    for (LightmapRendererInfo& info : infos) {
        info.renderer = engine::Remapped(map, info.renderer);
    }
}

std::vector<std::shared_ptr<engine::Renderer>> RenderersInTemplate(engine::SceneObject& root) {
    std::vector<std::shared_ptr<engine::Renderer>> out;
    // The root's own active state is not tested, so an inactive template still yields renderers.
    Collect(root, out);
    return out;
}

}  // namespace vantrel
