// What the host registers from every folder: the script classes of a new Lua state and the
// component types of templates and scripts.
#pragma once

namespace vantrel::lua {
class LuaState;
}
namespace vantrel::engine::ui {
class ComponentRegistry;
}

namespace vantrel::cli {

/// @brief Registers the engine types and the script classes of every host folder with `state`.
void RegisterHostBindings(lua::LuaState& state);

/// @brief Adds the component types of the host's folders (beside the toolkit's own) to
/// `registry`, for templates and scripts.
void RegisterHostFields(engine::ui::ComponentRegistry& registry);

}  // namespace vantrel::cli
