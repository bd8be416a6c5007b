// Script bindings of the tweening library: the tween handle, the starters and the enumerations
// of ease curves and loop types.
#pragma once

#include "platform/lua/LuaState.h"

namespace vantrel {

/// @brief Registers Tween, Tweens, Ease and LoopType with `state`.
void RegisterTweenBindings(lua::LuaState& state);

}  // namespace vantrel
