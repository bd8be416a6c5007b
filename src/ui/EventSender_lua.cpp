// Script class of the pointer forwarding component.
#include "platform/lua/FieldProperties.h"
#include "ui/EventSender.h"
#include "ui/WidgetBindings.h"

namespace vantrel::detail {

void RegisterEventSenderBinding(lua::LuaState& state) {
    lua::ComponentClass<EventSender>(state, "EventSender")
        .Base<engine::Component>()
        .Field("luaTab", &EventSender::luaTab)
        .Doc(
            "The table whose functions onPointerDown, onPointerUp, onBeginDrag, onEndDrag and "
            "onDrag receive (table, sceneObject, pointerEvent); nil sends nothing.");
}

}  // namespace vantrel::detail
