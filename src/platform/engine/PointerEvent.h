// The pointer event record handed to the pointer handlers of components.
#pragma once

#include <memory>

#include "platform/engine/Math.h"

namespace vantrel::engine {

class SceneObject;

/// @brief Which mouse button or touch produced a pointer event.
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

/// @brief One pointer event: where the pointer is, where it went down, and what it pressed.
struct PointerEvent {
    /// @brief Finger id for touches, -1 for the left mouse button.
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    /// @brief Screen position in pixels, origin at the lower left.
    Vector2 position;
    /// @brief Movement since the previous event of this pointer.
    Vector2 delta;
    /// @brief Where the pointer went down.
    Vector2 pressPosition;
    /// @brief Number of clicks in a quick row (1 for a single click).
    int clickCount = 0;
    /// @brief True between begin drag and end drag.
    bool dragging = false;
    /// @brief The scene object the pointer went down on.
    std::weak_ptr<SceneObject> pressed;
    /// @brief The scene object under the pointer now.
    std::weak_ptr<SceneObject> current;
};

}  // namespace vantrel::engine
