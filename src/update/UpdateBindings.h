// Script registration of the resource updating subsystem's script-visible classes.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel::update {

/// @brief Registers `CResourceManager`, `CLoadInfo` and the asset bundle types with `state`.
void RegisterUpdateBindings(lua::LuaState& state);

namespace detail {
/// @brief Registers the resource manager, its load record and the asset bundle types
/// (CResourceManager_lua.cpp).
void RegisterCResourceManagerBinding(lua::LuaState& state);
}  // namespace detail

}  // namespace vantrel::update
