// Rectangular mask: the graphics below the mask's object are drawn only inside the mask's
// rectangle (on the screen, the bounds of its corners) and take pointer hits only there.
// Masks nest: below two masks only the overlap of both rectangles remains. The mask's own
// object is not clipped by it.
#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace vantrel::engine {
class SceneObject;
}

namespace vantrel::engine::ui {

/// @brief A rectangular clipping mask.
class RectMask : public engine::CloneableComponent<RectMask> {
  public:
    /// @brief The mask's rectangle on the screen (bounds of the world corners).
    engine::Rect screenRect() const;

    unsigned uiRoles() const override { return engine::kUiMask; }

    /// @brief `clip` narrowed by the live masks on `o` (for the objects below `o`).
    static std::optional<engine::Rect> Apply(const engine::SceneObject& o,
                                             std::optional<engine::Rect> clip);
    /// @brief The clip rectangle the masks above `o` put on it (none: not clipped).
    static std::optional<engine::Rect> ClipOf(const engine::SceneObject& o);
    /// @brief The overlap of two rectangles (zero size when they do not overlap).
    static engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b);
};

}  // namespace vantrel::engine::ui
