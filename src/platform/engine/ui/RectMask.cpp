// Rectangular mask: screen rectangles and their nesting.
#include "platform/engine/ui/RectMask.h"

#include <algorithm>
#include <vector>

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

namespace vantrel::engine::ui {

// Works out the screen rectangle that limits a UI object. ClipOf gathers the object's ancestors
// and hands them to Apply from the root down, which narrows the running clip by the screenRect of
// each enabled mask through Intersect. An empty optional means that no mask was met, while a
// zero-size rectangle means that no area is left.
engine::Rect RectMask::screenRect() const {
    const engine::RectTransform* r = sceneObject().rectTransform();
    if (r == nullptr) {
        return {};
    }
    const auto corners = r->worldCorners();
    float x0 = corners[0].x;
    float x1 = corners[0].x;
    float y0 = corners[0].y;
    float y1 = corners[0].y;
    // A rotated mask therefore clips to its upright bounding box, not to its slanted edges.
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

engine::Rect RectMask::Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    // Spans 0..10 and 20..30 give x0 = 20 and x1 = 10; the width of -10 becomes 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::optional<engine::Rect> RectMask::Apply(const engine::SceneObject& o,
                                            std::optional<engine::Rect> clip) {
    for (const auto& c : o.components()) {
        if ((c->uiRoles() & engine::kUiMask) != 0 && c->isActiveAndEnabled()) {
            // The role bit stands in for a type test, so a component that reports kUiMask must be
            // a RectMask.
            const engine::Rect r = static_cast<const RectMask*>(c.get())->screenRect();
            clip = clip ? Intersect(*clip, r) : r;
        }
    }
    return clip;
}

std::optional<engine::Rect> RectMask::ClipOf(const engine::SceneObject& o) {
    std::vector<const engine::SceneObject*> above;
    for (const engine::SceneObject* p = o.parent(); p != nullptr; p = p->parent()) {
        above.push_back(p);
    }
    std::optional<engine::Rect> clip;
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        clip = Apply(**it, clip);
    }
    return clip;
}

}  // namespace vantrel::engine::ui
