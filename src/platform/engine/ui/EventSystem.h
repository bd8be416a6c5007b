// Event system: what the pointer hits. A screen position is tested against every live graphic
// that is a raycast target, on every canvas, from the top-most (drawn last) down: a graphic
// counts when the point lies in its rectangle, inside every mask above it, and no canvas group
// above it stops blocking raycasts. The pointer router (engine input) takes the first hit as
// the object under the pointer and routes the events from there.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace vantrel::engine {
class SceneObject;
}

namespace vantrel::engine::ui {

class Graphic;

/// @brief The UI's pointer raycast.
class EventSystem {
  public:
    /// @brief Makes engine input find pointer targets through Raycast (idempotent).
    static void Install();
    /// @brief Every graphic hit at `screen`, top-most first.
    static std::vector<std::shared_ptr<Graphic>> RaycastAll(engine::Vector2 screen);
    /// @brief The object of the top-most graphic hit at `screen`, or null.
    static std::shared_ptr<engine::SceneObject> Raycast(engine::Vector2 screen);
    /// @brief Pixels a pressed pointer moves before a drag begins.
    static float dragThreshold();
    static void SetDragThreshold(float pixels);
};

}  // namespace vantrel::engine::ui
