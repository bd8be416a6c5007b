// A pointer-forwarding component of its own type, for buttons that scripts tell apart from
// other forwarding objects.
#pragma once

#include "ui/EventSender.h"

namespace vantrel::ui {

/// @brief An EventSender for buttons.
class UIButton : public engine::CloneableComponent<UIButton, EventSender> {
  public:
    void OnPointerClick(const engine::PointerEvent& e) override;
};

}  // namespace vantrel::ui
