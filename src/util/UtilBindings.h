// Script bindings of the utilities folder.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel {

/// @brief Registers every script-visible class of this folder (`CGameUtils`) with `state`.
void RegisterUtilBindings(lua::LuaState& state);

namespace detail {
/// @brief Registers `CGameUtils` (CGameUtils_lua.cpp).
void RegisterCGameUtilsBinding(lua::LuaState& state);
}  // namespace detail

}  // namespace vantrel
