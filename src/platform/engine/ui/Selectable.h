// Selectables: the UI controls the user can operate (buttons, toggles, sliders, dropdowns,
// input fields). A control that is not interactable, not live, or below a canvas group that is
// not interactable, ignores the pointer.
#pragma once

#include "platform/engine/Component.h"

namespace vantrel::engine::ui {

/// @brief Base of the operable UI controls.
class Selectable : public engine::Component {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// @brief Interactable, live and allowed by the canvas groups above, so that pointer input
    /// operates the control.
    bool IsInteractable() const;

  protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

  private:
    bool interactable_ = true;
};

}  // namespace vantrel::engine::ui
