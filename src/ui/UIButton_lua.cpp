// Script class of the button's pointer forwarding.
#include "platform/lua/FieldProperties.h"
#include "ui/UIButton.h"
#include "ui/WidgetBindings.h"

namespace vantrel::detail {

void RegisterUIButtonBinding(lua::LuaState& state) {
    lua::ComponentClass<UIButton>(state, "UIButton").Base<EventSender>();
}

}  // namespace vantrel::detail
