// Named script callbacks of a host widget: the widget declares the names of the events it
// raises ("onItemShow", "onSelect", ...), scripts attach a function (with the table that owns
// it) or the host attaches a callback under a name, and the widget raises an event by name with
// its data and any number of further values. Being an EventSender, it also forwards the
// pointer events of its object to `luaTab`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lua/LuaValue.h"
#include "ui/EventSender.h"

namespace vantrel::ui {

/// @brief An EventSender that keeps named callbacks for the events of the widget built on it.
class Proxy : public engine::CloneableComponent<Proxy, EventSender> {
  public:
    /// @brief What is attached under one name.
    struct LuaProxy {
        /// @brief The table that owns `function`, passed first (nil when absent).
        lua::LuaTable table;
        /// @brief The script function called by invokeProxy (may be absent).
        lua::LuaFunction function;
        /// @brief A host callback run by invokeProxy (may be empty).
        std::function<void()> action;
    };

    /// @brief Every declared name, with its record or nothing while no callback is attached.
    std::map<std::string, std::optional<LuaProxy>, std::less<>> proxys;

    /// @brief Declares each name not declared yet, with nothing attached; names already
    /// declared keep their record.
    void initProxy(const std::vector<std::string>& functionNames);
    /// @brief Attaches `function` with its table `self` under `name`, replacing what was there.
    void setProxy(const lua::LuaTable& self, const std::string& name,
                  const lua::LuaFunction& function);
    /// @brief Attaches the host callback `action` alone under `name`, replacing what was there.
    void setProxy(const std::string& name, std::function<void()> action);

    /// @brief Runs what is attached under `name`: the host callback, and the script function
    /// with (table or nil, data, args[0], args[1], ...), results dropped; nothing when nothing is
    /// attached. `D` is anything lua::Push accepts. The callbacks may change the records, raise
    /// events again or destroy this component.
    /// @throws std::logic_error for a name never given to initProxy.
    /// @throws lua::ScriptError raised by the script function.
    template <class D>
    void invokeProxy(std::string_view name, const D& data, const lua::LuaValue::Array& args);

  private:
    /// @brief A copy of the record under `name` (nullopt when nothing is attached).
    std::optional<LuaProxy> Record(std::string_view name) const;
};

template <class D>
void Proxy::invokeProxy(std::string_view name, const D& data, const lua::LuaValue::Array& args) {
    // Held while the callbacks run: they may destroy this component or replace the record.
    const auto keep = weak_from_this().lock();
    const std::optional<LuaProxy> record = Record(name);
    if (!record) {
        return;
    }
    if (record->action) {
        record->action();
    }
    record->function.CallWithRest(args, record->table, data);
}

}  // namespace vantrel::ui
