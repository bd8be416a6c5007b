// Declaration of the button's pointer forwarding.
#include "platform/lua/ComponentDeclaration.h"
#include "ui/UIButton.h"
#include "ui/WidgetBindings.h"

namespace vantrel::detail {

const lua::ComponentDeclaration& UIButtonDeclaration() {
    static const lua::Declared<UIButton, EventSender> declaration(
        ui::TypeEntry<UIButton, EventSender>("UIButton", "An EventSender for buttons.", {}));
    return declaration;
}

}  // namespace vantrel::detail
