// A button's pointer forwarding.
#include "ui/UIButton.h"

namespace vantrel::ui {

void UIButton::OnPointerClick(const engine::PointerEvent& e) {
    EventSender::OnPointerClick(e);
}

}  // namespace vantrel::ui
