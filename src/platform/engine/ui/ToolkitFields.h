// The editor fields of the UI toolkit's own component types.
#pragma once

namespace vantrel::ui {

class ComponentRegistry;

/// @brief Registers every toolkit component type with its fields.
void RegisterToolkitFields(ComponentRegistry& registry);
/// @brief Registers the text types (part of RegisterToolkitFields).
void RegisterTextFields(ComponentRegistry& registry);

}  // namespace vantrel::ui
