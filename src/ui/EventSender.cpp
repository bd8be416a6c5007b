// Pointer forwarding to a script table.
#include "ui/EventSender.h"

#include "platform/engine/SceneObject.h"
#include "platform/lua/LuaValue.h"

namespace vantrel::ui {

void EventSender::OnPointerDown(const engine::PointerEvent& e) {
    Send("onPointerDown", e);
}

void EventSender::OnPointerUp(const engine::PointerEvent& e) {
    Send("onPointerUp", e);
}

void EventSender::OnPointerClick(const engine::PointerEvent& /*e*/) {}

void EventSender::OnBeginDrag(const engine::PointerEvent& e) {
    Send("onBeginDrag", e);
}

void EventSender::OnEndDrag(const engine::PointerEvent& e) {
    Send("onEndDrag", e);
}

void EventSender::OnDrag(const engine::PointerEvent& e) {
    Send("onDrag", e);
}

engine::PointerKinds EventSender::handledPointerKinds() const {
    using K = engine::PointerEventKind;
    return {K::Down, K::Up, K::Click, K::BeginDrag, K::Drag, K::EndDrag};
}

void EventSender::Send(const char* name, const engine::PointerEvent& e) const {
    // The handle is copied: the script may replace luaTab or destroy this object while it runs.
    const lua::LuaTable table = luaTab;
    table.Call(name, sceneObjectPtr(), e);
}

}  // namespace vantrel::ui
