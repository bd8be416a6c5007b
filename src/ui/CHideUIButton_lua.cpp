// Script class of the object toggle.
#include "platform/lua/FieldProperties.h"
#include "ui/CHideUIButton.h"
#include "ui/WidgetBindings.h"

namespace vantrel::detail {

void RegisterCHideUIButtonBinding(lua::LuaState& state) {
    lua::ComponentClass<CHideUIButton>(state, "CHideUIButton")
        .Base<engine::Component>()
        .Method("OnHideUIBtnClick", &CHideUIButton::OnHideUIBtnClick)
        .Doc("Flips the own active flag of each object in objs.");
}

}  // namespace vantrel::detail
