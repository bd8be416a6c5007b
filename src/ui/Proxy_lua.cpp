// Declaration of the named widget callbacks.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "ui/Proxy.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

namespace {

// setProxy is registered twice under one name, with different parameters for the two forms.
// Lambdas are used because the address of an overloaded method is ambiguous, and because
// invokeProxy is a template that needs its data type fixed, here to LuaValue.
void Members(lua::LuaState& /*state*/, lua::Class<Proxy>& cls) {
    cls.Method("initProxy", &Proxy::initProxy)
        .Doc("Declares callback names; a name already declared keeps its callback.",
             "functionNames")
        .Method("setProxy",
                [](Proxy& p, const lua::LuaTable& self, const std::string& name,
                   const lua::LuaFunction& function) { p.setProxy(self, name, function); })
        .Doc(
            "Attaches `fn` under `name`, replacing what was there: it is called with "
            "(tab, data, ...). The form setProxy(name, action) attaches `action`, called "
            "with no arguments.",
            "tab, name, fn")
        .Method("setProxy",
                [](Proxy& p, const std::string& name, const lua::LuaFunction& action) {
                    std::function<void()> callback;
                    // An absent function is left as an empty callback. Wrapping it anyway would
                    // give a non-empty std::function, and invokeProxy would then try to call it.
                    if (action) {
                        // The lambda holds its own copy of the function handle, since the
                        // parameter is gone by the time the event is raised.
                        callback = [action] { action.Call(); };
                    }
                    p.setProxy(name, std::move(callback));
                })
        .Method("invokeProxy",
                [](Proxy& p, const std::string& name, const lua::LuaValue& data,
                   const std::optional<lua::LuaValue::Array>& args) {
                    // Leaving out args counts as an empty list, so the function gets just (table,
                    // data); with args {5, 6} it gets (table, data, 5, 6).
                    p.invokeProxy(name, data, args.value_or(lua::LuaValue::Array{}));
                })
        .Doc(
            "Runs what is attached under `name`: the function with (its table or nil, data, "
            "args[1], args[2], ...). An undeclared name raises an error.",
            "name, data, args");
}

}  // namespace

// Names EventSender as the base type, matching the class, and offers no template fields: callbacks
// are attached at run time.
const engine::ui::ComponentDeclaration& ProxyDeclaration() {
    static const engine::ui::Declared<Proxy, EventSender> declaration(
        engine::ui::TypeEntry<Proxy, EventSender>(
            "Proxy",
            "An EventSender that also keeps named script callbacks for the events of a widget.",
            {}),
        Members);
    return declaration;
}

}  // namespace vantrel::ui::detail
