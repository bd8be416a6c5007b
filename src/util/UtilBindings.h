// Script bindings of the utilities folder.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel {

/// @brief Registers `CGameUtils` with `state`.
void RegisterUtilBindings(lua::LuaState& state);

}  // namespace vantrel
