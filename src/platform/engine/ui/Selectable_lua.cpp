// Declaration of Selectable, the base of the operable controls.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

// Declares the common base of the controls to scripts, built once on the first call. The stored
// switch is a field that can be written, while isInteractable has only a getter, as it is worked
// out from the switch, the component's live state and the canvas groups.
const ComponentDeclaration& SelectableDeclaration() {
    static const Declared<Selectable> declaration(
        TypeEntry<Selectable>("Selectable", "Base of the operable controls.",
                              {Field("interactable", "False: the pointer does not operate it.",
                                     &Selectable::interactable, &Selectable::SetInteractable)},
                              false),
        [](lua::LuaState&, lua::Class<Selectable>& cls) {
            cls.Property("isInteractable", &Selectable::IsInteractable)
                .Doc("Interactable, live and allowed by the canvas groups above.");
        });
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
