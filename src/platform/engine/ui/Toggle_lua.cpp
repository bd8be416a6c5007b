// Declaration of Toggle.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/ControlListeners.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

// Describes Toggle for the field registry and for Lua, with Selectable named as its base. The
// field list leads through Toggle's own setters, so writing a field also updates the graphic and
// the group.
const ComponentDeclaration& ToggleDeclaration() {
    static const Declared<Toggle, Selectable> declaration(
        TypeEntry<Toggle, Selectable>(
            "Toggle", "An on/off control; exclusive within a toggle group.",
            {
                ComponentField("graphic", "Shown while on.", &Toggle::graphic, &Toggle::SetGraphic),
                Field("isOn", "The state.", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify),
                ComponentField("group", "The group it belongs to.", &Toggle::group,
                               &Toggle::SetGroup),
            }),
        [](lua::LuaState&, lua::Class<Toggle>& cls) {
            // The isOn field is written through SetIsOnWithoutNotify, which leaves this toggle's
            // listeners alone. A script that wants them to run on a change calls this method
            // instead.
            cls.Method("SetIsOn", &Toggle::SetIsOn)
                .Doc("Sets the state; listeners hear of a change.", "on");
            AddListeners(cls, &Toggle::onValueChanged, "with the new state");
        });
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
