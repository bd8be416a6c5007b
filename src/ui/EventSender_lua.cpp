// Declaration of the pointer forwarding component.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "ui/EventSender.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

namespace {

// Only luaTab needs declaring, because the handlers look up their functions in it by name at each
// event.
void Members(lua::LuaState& /*state*/, lua::Class<EventSender>& cls) {
    cls.Field("luaTab", &EventSender::luaTab)
        .Doc(
            "The table whose functions onPointerDown, onPointerUp, onBeginDrag, onEndDrag and "
            "onDrag receive (table, sceneObject, pointerEvent); nil sends nothing.");
}

}  // namespace

// Builds the declaration once, on the first call. Its template field list is empty, so the table
// is declared for scripts alone.
const engine::ui::ComponentDeclaration& EventSenderDeclaration() {
    static const engine::ui::Declared<EventSender> declaration(
        engine::ui::TypeEntry<EventSender>(
            "EventSender",
            "Forwards the pointer events of its object to the script table "
            "in luaTab; clicks and drags stop at its object.",
            {}),
        Members);
    return declaration;
}

}  // namespace vantrel::ui::detail
