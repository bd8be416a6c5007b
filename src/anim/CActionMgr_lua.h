// Script bindings of the action scheduler and its actions.
#pragma once

#include "platform/lua/LuaState.h"

namespace vantrel {

/// @brief Registers CActionMgr and the six action classes with `state`.
void RegisterActionBindings(lua::LuaState& state);

}  // namespace vantrel
