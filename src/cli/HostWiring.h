// The runner's wiring of the host: the application host and the Lua manager sit below the
// folders they drive (resources, server connection, SDK facades, utilities, scheduler), so the
// runner hands them their way up before the first frame.
#pragma once

namespace vantrel::lua {
class LuaState;
}
namespace vantrel::ui {
class ComponentRegistry;
}

namespace vantrel::cli {

/// @brief Registers the engine types and the script classes of every host folder with `state`.
void RegisterHostBindings(lua::LuaState& state);

/// @brief Adds the component types of the host's folders (beside the toolkit's own) to
/// `registry`, for templates and scripts.
void RegisterHostFields(ui::ComponentRegistry& registry);

/// @brief Puts the host's component types in the field registry, wires the application host's hooks
/// (registration, resource manager, network dispatch, analytics) and sends the connection
/// events to the Lua manager.
void WireHost();

}  // namespace vantrel::cli
