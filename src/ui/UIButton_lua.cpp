// Declaration of the button's pointer forwarding.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "ui/UIButton.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

// Passes no member callback and no fields, because UIButton adds nothing of its own for scripts
// beyond its type and its EventSender base.
const engine::ui::ComponentDeclaration& UIButtonDeclaration() {
    static const engine::ui::Declared<UIButton, EventSender> declaration(
        engine::ui::TypeEntry<UIButton, EventSender>("UIButton", "An EventSender for buttons.",
                                                     {}));
    return declaration;
}

}  // namespace vantrel::ui::detail
