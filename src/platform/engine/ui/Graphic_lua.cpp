// Declaration of Graphic, the base of the UI components that draw.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

// Builds, on the first call, the description through which scripts reach Graphic, and returns the
// same object afterwards. The two fields are bound to getter and setter pairs, so assigning a
// different colour also requests a rebuild, while assigning raycastTarget does not.
// SetVerticesDirty is added separately as a method.
const ComponentDeclaration& GraphicDeclaration() {
    static const Declared<Graphic> declaration(
        TypeEntry<Graphic>(
            "Graphic", "Base of the UI components that draw.",
            {
                Field("color", "The tint (RGBA, 0..1).", &Graphic::color, &Graphic::SetColor),
                Field("raycastTarget", "True when the pointer can hit it.", &Graphic::raycastTarget,
                      &Graphic::SetRaycastTarget),
            },
            false),
        [](lua::LuaState&, lua::Class<Graphic>& cls) {
            cls.Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
                .Doc("Rebuilds the mesh in this frame's rebuild pass.");
        });
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
