// Script methods for the listeners of a control's one event.
#pragma once

#include <string>

#include "platform/engine/ui/UiEvent.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::engine::ui {

/// @brief Adds AddListener, RemoveListener and RemoveAllListeners for the event
/// `(control.*event)()`, whose listeners are called `calledWith`.
template <class T, class... A>
void AddListeners(lua::Class<T>& cls, UiEvent<A...>& (T::*event)(), const std::string& calledWith) {
    const std::string doc = "Adds a function called " + calledWith + "; returns its id.";
    cls.Method("AddListener",
               [event](T& c, const lua::LuaFunction& fn) {
                   return (c.*event)().AddListener([fn](A... args) { fn.Call(args...); });
               })
        .Doc(doc.c_str(), "fn")
        .Method("RemoveListener", [event](T& c, int id) { (c.*event)().RemoveListener(id); })
        .Doc("Removes the listener with this id.", "id")
        .Method("RemoveAllListeners", [event](T& c) { (c.*event)().RemoveAllListeners(); })
        .Doc("Removes every listener added at run time.");
}

}  // namespace vantrel::engine::ui
