// Button: pointer clicks to click listeners.
#include "platform/engine/ui/Button.h"

namespace vantrel::engine::ui {

void Button::Press() {
    if (IsInteractable()) {
        onClick_.Invoke();
    }
}

void Button::OnPointerClick(const engine::PointerEvent& e) {
    if (e.button == engine::PointerButton::Left) {
        Press();
    }
}

}  // namespace vantrel::engine::ui
