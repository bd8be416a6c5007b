// Selectables: the UI controls the user can operate (buttons, sliders). A control that is not
// interactable, or not live, ignores the pointer.
#pragma once

#include "platform/engine/Component.h"

namespace vantrel::ui {

/// @brief Base of the operable UI controls.
class Selectable : public engine::Component {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// @brief Interactable and live, so that pointer input reaches the control.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

  protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

  private:
    bool interactable_ = true;
};

}  // namespace vantrel::ui
