// The editor fields of the UI toolkit's own component types and of the engine's scene
// components.
#pragma once

namespace vantrel::ui {

class ComponentRegistry;

/// @brief Registers every toolkit component type with its fields.
void RegisterToolkitFields(ComponentRegistry& registry);
/// @brief Registers the text types (part of RegisterToolkitFields).
void RegisterTextFields(ComponentRegistry& registry);
/// @brief Registers the engine's scene component types (cameras, colliders, meshes,
/// renderers), which any object may carry.
void RegisterSceneFields(ComponentRegistry& registry);

}  // namespace vantrel::ui
