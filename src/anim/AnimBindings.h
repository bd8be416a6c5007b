// Registration of the animation and scheduling classes with the scripts.
#pragma once

#include "platform/lua/LuaState.h"

namespace vantrel {

/// @brief Registers every script-visible class of this folder with `state`.
void RegisterAnimBindings(lua::LuaState& state);

}  // namespace vantrel
