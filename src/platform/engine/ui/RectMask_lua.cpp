// Declaration of RectMask.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

// Declares RectMask without fields, since its rectangle comes from the object's RectTransform and
// its effect depends only on being active and enabled.
const ComponentDeclaration& RectMaskDeclaration() {
    static const Declared<RectMask> declaration(
        TypeEntry<RectMask>("RectMask", "Clips drawing and hits below it to its rectangle.", {}));
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
