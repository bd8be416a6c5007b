// Script registration of the resource updating subsystem's script-visible classes.
#pragma once

#include "platform/lua/LuaState.h"

namespace vantrel {

/// @brief Registers `CResourceManager`, `CLoadInfo` and the asset bundle types with `state`.
void RegisterUpdateBindings(lua::LuaState& state);

}  // namespace vantrel
