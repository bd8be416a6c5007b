// Declaration of Shadow.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/Shadow.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

// Declares the shadow effect to scripts as three fields, each bound to a getter and setter of the
// class. It passes no function for further members, as the fields cover all that scripts can set.
const ComponentDeclaration& ShadowDeclaration() {
    // Built on the first call; later calls return the same object.
    static const Declared<Shadow> declaration(TypeEntry<Shadow>(
        "Shadow", "A mesh effect: an offset, tinted copy of the graphic behind it.",
        {
            Field("effectColor", "The copy's colour.", &Shadow::effectColor,
                  &Shadow::SetEffectColor),
            Field("effectDistance", "The copy's offset (x right, y up).", &Shadow::effectDistance,
                  &Shadow::SetEffectDistance),
            Field("useGraphicAlpha", "Multiply the copy's alpha by the graphic's.",
                  &Shadow::useGraphicAlpha, &Shadow::SetUseGraphicAlpha),
        }));
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
