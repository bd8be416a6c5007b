// Declaration of CanvasGroup.
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

// Declares CanvasGroup once for both the field registry and the Lua states, pairing each field
// with its getter and setter, so an alpha set through SetAlpha is clamped. No member callback is
// passed, so the script class gets its properties from these fields alone.
const ComponentDeclaration& CanvasGroupDeclaration() {
    // Built on the first call and kept for the program's run, so the returned reference stays
    // valid.
    static const Declared<CanvasGroup> declaration(TypeEntry<CanvasGroup>(
        "CanvasGroup", "Alpha, interaction and hits for a subtree.",
        {
            Field("alpha", "Multiplies the alpha of everything below, 0..1.", &CanvasGroup::alpha,
                  &CanvasGroup::SetAlpha),
            Field("interactable", "False: the controls below ignore the pointer.",
                  &CanvasGroup::interactable, &CanvasGroup::SetInteractable),
            Field("blocksRaycasts", "False: the pointer passes through the graphics below.",
                  &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts),
            Field("ignoreParentGroups", "True: the groups above have no effect here.",
                  &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups),
        }));
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
