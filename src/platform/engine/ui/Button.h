// Button: a control that runs its click listeners when the pointer clicks its object (the
// left button or a touch; the engine's input injection delivers such clicks).
#pragma once

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace vantrel::engine::ui {

/// @brief A push button.
class Button : public engine::CloneableComponent<Button, Selectable> {
  public:
    /// @brief The click listeners.
    UiEvent<>& onClick() { return onClick_; }
    const UiEvent<>& onClick() const { return onClick_; }

    /// @brief Runs the click listeners when the button is interactable.
    void Press();
    void OnPointerClick(const engine::PointerEvent& e) override;
    engine::PointerKinds handledPointerKinds() const override {
        return {engine::PointerEventKind::Click};
    }

  private:
    UiEvent<> onClick_;
};

}  // namespace vantrel::engine::ui
