// A button helper that shows what is hidden and hides what is shown: one call flips the own
// active flag of each of its objects. A button's click runs it once a script wires the two
// together.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace vantrel::engine {
class SceneObject;
}

namespace vantrel::ui {

/// @brief Toggles a fixed set of scene objects on and off.
class CHideUIButton : public engine::CloneableComponent<CHideUIButton> {
  public:
    /// @brief The objects to toggle, in order (destroyed ones are skipped).
    std::vector<std::shared_ptr<engine::SceneObject>> objs;

    /// @brief Sets each object's own active flag to the opposite of what it is.
    void OnHideUIBtnClick();
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace vantrel::ui
