// Pointer forwarding: a component that hands the raw pointer events of its object (press,
// release, drag) to a script table. Each event looks up its function in the table at the moment
// it happens ("onPointerDown", "onPointerUp", "onBeginDrag", "onEndDrag", "onDrag") and calls it
// with (table, the object, the pointer event); clicks reach no function. Because it handles
// clicks and drags itself, its object is the target of both: they do not reach a parent's
// handlers. Derived widgets override the handlers and chain to these.
#pragma once

#include "platform/engine/Component.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::ui {

/// @brief Forwards the pointer events of its object to a script table.
class EventSender : public engine::CloneableComponent<EventSender> {
  public:
    /// @brief The table that receives the events; nothing is sent while it is absent.
    lua::LuaTable luaTab;

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    /// @brief Does nothing: clicks are only claimed, so that they stop at this object.
    void OnPointerClick(const engine::PointerEvent& e) override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    engine::PointerKinds handledPointerKinds() const override;

  private:
    /// @brief Calls `luaTab[name](luaTab, object, e)` when the table holds that function.
    void Send(const char* name, const engine::PointerEvent& e) const;
};

}  // namespace vantrel::ui
