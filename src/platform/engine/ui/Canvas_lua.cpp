// Declaration of Canvas.
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

// Declares Canvas for the field registry and for Lua, with the sorting order as its one editable
// field and the scale as a script-only property.
const ComponentDeclaration& CanvasDeclaration() {
    static const Declared<Canvas> declaration(
        TypeEntry<Canvas>("Canvas", "The root of a UI tree drawn over the screen.",
                          {Field("sortingOrder", "Higher orders draw on top.",
                                 &Canvas::sortingOrder, &Canvas::SetSortingOrder)}),
        [](lua::LuaState&, lua::Class<Canvas>& cls) {
            // Reads the stored value without refitting; it has no setter, and FitToScreen rewrites
            // it on enable and on each update.
            cls.Property("scaleFactor", &Canvas::scaleFactor)
                .Doc("The scale applied by the last fit (the canvas scaler's factor, or 1).");
        });
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
