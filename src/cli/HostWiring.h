// The runner's wiring of the host: the application host and the Lua manager sit below the
// folders they drive (resources, server connection, SDK facades, utilities, scheduler), so the
// runner hands them their way up before the first frame.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel::cli {

/// @brief Registers the engine types and the script classes of every host folder with `state`.
void RegisterHostBindings(lua::LuaState& state);

/// @brief Puts the widgets' fields in the field registry, wires the application host's hooks
/// (registration, resource manager, network dispatch, analytics) and sends the connection
/// events to the Lua manager.
void WireHost();

}  // namespace vantrel::cli
