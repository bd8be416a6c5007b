// Declaration of the button's pointer forwarding.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "ui/UIButton.h"
#include "ui/WidgetBindings.h"

namespace vantrel::detail {

const ui::ComponentDeclaration& UIButtonDeclaration() {
    static const ui::Declared<UIButton, EventSender> declaration(
        ui::TypeEntry<UIButton, EventSender>("UIButton", "An EventSender for buttons.", {}));
    return declaration;
}

}  // namespace vantrel::detail
