// Script classes of the UI's text: the text component, its enumerations, and the input field
// with its listeners.
#pragma once

#include "platform/lua/LuaState.h"

namespace vantrel::lua {

/// @brief Registers Text, InputField and their enumerations with `state`.
void RegisterTextBindings(LuaState& state);

}  // namespace vantrel::lua
