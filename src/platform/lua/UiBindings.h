// Script classes of the UI toolkit: graphics, images and sprites, texts, mesh effects,
// controls with their listeners, scroll views, canvas groups and masks, the event system's
// settings, and templates. Every editor field of a registered component type is a property.
#pragma once

#include "platform/lua/LuaState.h"

namespace vantrel::lua {

/// @brief Registers the UI toolkit's script classes with `state` (after the engine's).
void RegisterUiBindings(LuaState& state);

}  // namespace vantrel::lua
