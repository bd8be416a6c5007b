// Declaration of ToggleGroup.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

// Describes ToggleGroup once for two users: the type entry with its editable field, and a callback
// that adds the script methods. ToolkitBindings.cpp calls this function from its class table, for
// the field registry and for each Lua state.
const ComponentDeclaration& ToggleGroupDeclaration() {
    // A function-local static is built on the first call and then shared, so the returned
    // reference stays valid for later registrations.
    static const Declared<ToggleGroup> declaration(
        TypeEntry<ToggleGroup>(
            "ToggleGroup", "Makes its toggles exclusive.",
            {Field("allowSwitchOff", "True: every toggle may be off.", &ToggleGroup::allowSwitchOff,
                   &ToggleGroup::SetAllowSwitchOff)}),
        [](lua::LuaState&, lua::Class<ToggleGroup>& cls) {
            cls.Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
                .Doc("True when a live toggle of the group is on.")
                .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff)
                .Doc("Turns every toggle off (listeners hear of it), even without switching off.")
                .Method("ActiveToggles", &ToggleGroup::ActiveToggles)
                .Doc("The live toggles of the group that are on.");
        });
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
