// Declaration of MaskableGraphic.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MaskableGraphic.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

// Declares the `maskable` switch as an editor field, with Graphic as the base type, in a static
// built on the first call; the setter only stores the flag that IsMaskable reports.
const ComponentDeclaration& MaskableGraphicDeclaration() {
    static const Declared<MaskableGraphic, Graphic> declaration(TypeEntry<MaskableGraphic, Graphic>(
        "MaskableGraphic", "A graphic that rectangular masks clip.",
        {Field("maskable", "False: masks above do not clip it.", &MaskableGraphic::maskable,
               &MaskableGraphic::SetMaskable)},
        false));
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
