// Editor fields of the utilities' components (animation events, lightmap restoration, shader
// markers) in the toolkit's field registry: templates carry them and scripts add them by name.
#pragma once

namespace vantrel::ui {
class ComponentRegistry;
}

namespace vantrel {

/// @brief Adds the utilities' component types to `registry`; registering twice replaces the
/// entries.
void RegisterUtilFields(ui::ComponentRegistry& registry);

}  // namespace vantrel
