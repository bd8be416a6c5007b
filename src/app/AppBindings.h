// Script bindings of the application host folder: CApp, CLuaManager and CFrameworkUtils.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel::app {

/// @brief Registers `CApp`, `CLuaManager` and `CFrameworkUtils` with `state`.
void RegisterAppBindings(lua::LuaState& state);

namespace detail {
void RegisterCAppBinding(lua::LuaState& state);
void RegisterCLuaManagerBinding(lua::LuaState& state);
void RegisterCFrameworkUtilsBinding(lua::LuaState& state);
}  // namespace detail

}  // namespace vantrel::app
