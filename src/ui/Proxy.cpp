// Named callbacks of host widgets.
#include "ui/Proxy.h"

#include <utility>

namespace vantrel::ui {

void Proxy::initProxy(const std::vector<std::string>& functionNames) {
    for (const std::string& name : functionNames) {
        // Leaves an existing entry untouched, so declaring a name twice does not detach its
        // callback.
        proxys.try_emplace(name);
    }
}

void Proxy::setProxy(const lua::LuaTable& self, const std::string& name,
                     const lua::LuaFunction& function) {
    // Also adds a name that initProxy never declared. The empty action makes invokeProxy run the
    // script function alone.
    proxys.insert_or_assign(name, LuaProxy{self, function, {}});
}

void Proxy::setProxy(const std::string& name, std::function<void()> action) {
    proxys.insert_or_assign(name, LuaProxy{{}, {}, std::move(action)});
}

// Returns a copy, so a callback may replace its own record while invokeProxy still uses it.
std::optional<Proxy::LuaProxy> Proxy::Record(std::string_view name) const {
    const auto it = proxys.find(name);
    if (it == proxys.end()) {
        throw std::logic_error("no callback named \"" + std::string(name) + "\" was declared");
    }
    return it->second;
}

}  // namespace vantrel::ui
