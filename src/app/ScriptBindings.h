// Everything the scripts see of the host: the registration of every host folder's classes and
// the binding's per-frame loop object.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel {

/// @brief Registers the engine types and the classes of every host folder with `state`.
void RegisterAllBindings(lua::LuaState& state);

/// @brief Creates the binding's per-frame loop object for `state` unless one exists; it
/// survives scene changes.
void EnsureFrameLoopObject(lua::LuaState& state);

}  // namespace vantrel
