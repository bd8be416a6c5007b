// Declaration of Button.
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/ControlListeners.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

// Describes Button to Lua as a Selectable with a press method and click listeners, built on the
// first call and shared afterwards.
const ComponentDeclaration& ButtonDeclaration() {
    static const Declared<Button, Selectable> declaration(
        TypeEntry<Button, Selectable>("Button", "Runs its click listeners on a click.", {}),
        [](lua::LuaState&, lua::Class<Button>& cls) {
            // Press tests IsInteractable itself, so a script's call on a non-interactable button
            // runs no listeners.
            cls.Method("Press", &Button::Press).Doc("Clicks the button.");
            AddListeners(cls, &Button::onClick, "on a click");
        });
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
