// Declaration of the object toggle.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "ui/CHideUIButton.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

namespace {

// Describes the toggle component to the script layer in two parts: the type entry carries the
// field objs, and Members adds the click method.
void Members(lua::LuaState& /*state*/, lua::Class<CHideUIButton>& cls) {
    cls.Method("OnHideUIBtnClick", &CHideUIButton::OnHideUIBtnClick)
        .Doc("Flips the own active flag of each object in objs.");
}

}  // namespace

const engine::ui::ComponentDeclaration& CHideUIButtonDeclaration() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const engine::ui::Declared<CHideUIButton> declaration(
        engine::ui::TypeEntry<CHideUIButton>(
            "CHideUIButton", "OnHideUIBtnClick flips the own active flag of each object in objs.",
            {engine::ui::Field("objs", "The objects to toggle, in order.", &CHideUIButton::objs)}),
        Members);
    return declaration;
}

}  // namespace vantrel::ui::detail
