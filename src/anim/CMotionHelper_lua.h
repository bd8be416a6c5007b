// Script bindings of the tween facade.
#pragma once

#include "platform/lua/LuaState.h"

namespace vantrel {

/// @brief Registers CMotionHelper with `state` (after RegisterTweenBindings: its operations
/// return Tween values).
void RegisterMotionHelperBindings(lua::LuaState& state);

}  // namespace vantrel
