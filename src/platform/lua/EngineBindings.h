// Script classes of the engine: scene objects, components, transforms and rect transforms,
// time, input, settings, screen and application facts, quitting.
#pragma once

#include "platform/lua/LuaState.h"

namespace vantrel::lua {

/// @brief Registers the engine's script classes with `state`.
void RegisterEngineBindings(LuaState& state);

}  // namespace vantrel::lua
