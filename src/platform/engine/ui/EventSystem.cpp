// Event system: the raycast over the canvases' graphics.
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectMask.h"

namespace vantrel::engine::ui {
namespace {

// Collects the hits below `o` in drawing order (bottom first).
void Hits(const engine::SceneObject& o, engine::Vector2 screen, GroupState group,
          std::optional<engine::Rect> clip, std::vector<std::shared_ptr<Graphic>>& out) {
    // An inactive object ends the walk, so its whole subtree goes untested whatever the children's
    // own flags say.
    if (!o.activeSelf()) {
        return;
    }
    // `group` and `clip` are copies, so what is applied here reaches this object and its
    // descendants but not its siblings.
    group = CanvasGroup::Apply(o, group);
    if (group.blocksRaycasts) {
        for (const auto& c : o.components()) {
            if ((c->uiRoles() & engine::kUiGraphic) == 0 || !c->isActiveAndEnabled()) {
                continue;
            }
            auto g = std::static_pointer_cast<Graphic>(c);
            if (!g->raycastTarget()) {
                continue;
            }
            // `clip` still holds only what came from above; this object's own mask is added
            // further down, so it limits the children and not the graphics beside it.
            if (g->IsMaskable() && clip && !clip->Contains(screen)) {
                continue;
            }
            // The screen position is used as a world point as it stands, with no camera or scale
            // in between.
            const engine::Vector3 local = o.transform().InverseTransformPoint({screen.x, screen.y});
            if (g->HitsLocalPoint(local.xy())) {
                out.push_back(std::move(g));
            }
        }
    }
    clip = RectMask::Apply(o, clip);
    for (const auto& child : o.children()) {
        Hits(*child, screen, group, clip, out);
    }
}

}  // namespace

void EventSystem::Install() {
    engine::Input::SetRaycaster(&EventSystem::Raycast);
}

std::vector<std::shared_ptr<Graphic>> EventSystem::RaycastAll(engine::Vector2 screen) {
    std::vector<std::shared_ptr<Graphic>> out;
    for (const auto& canvas : Canvas::RootCanvases()) {
        // Fitting comes before the walk, so the hit tests see the canvas as it stands afterwards.
        canvas->FitToScreen();
        const engine::SceneObject& o = canvas->sceneObject();
        Hits(o, screen, CanvasGroup::StateOf(o), RectMask::ClipOf(o), out);
    }
    // Hits appends a parent before its children, and canvases come in RootCanvases order.
    // Reversing the whole list turns [parent, child] into [child, parent], which Raycast relies on
    // when it takes the front.
    std::reverse(out.begin(), out.end());
    return out;
}

std::shared_ptr<engine::SceneObject> EventSystem::Raycast(engine::Vector2 screen) {
    const auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front()->sceneObjectPtr();
}

float EventSystem::dragThreshold() {
    return engine::Input::dragThreshold();
}

void EventSystem::SetDragThreshold(float pixels) {
    engine::Input::SetDragThreshold(pixels);
}

}  // namespace vantrel::engine::ui
