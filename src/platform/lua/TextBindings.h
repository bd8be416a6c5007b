// Script members of the UI's text beyond its registered fields: the text component's layout
// results, the enumerations of the text fields, and the input field's editing state, methods
// and listeners.
#pragma once

#include "platform/lua/LuaState.h"

namespace vantrel::lua {

/// @brief Adds them to the classes Text and InputField (part of RegisterUiBindings, which
/// registers those classes with their fields first).
void RegisterTextBindings(LuaState& state);

}  // namespace vantrel::lua
