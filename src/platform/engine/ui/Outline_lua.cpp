// Declaration of Outline.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/Outline.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

// Declares Outline with Shadow as its base type and no fields of its own, since it only derives
// other offsets from Shadow's effect distance.
const ComponentDeclaration& OutlineDeclaration() {
    static const Declared<Outline, Shadow> declaration(TypeEntry<Outline, Shadow>(
        "Outline", "A mesh effect: four shadow copies around the graphic.", {}));
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
