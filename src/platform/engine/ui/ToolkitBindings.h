// Script classes of the UI toolkit: graphics, images and sprites, texts, mesh effects,
// controls with their listeners, scroll views, canvas groups and masks, the event system's
// settings, and templates; and the engine's scene components that have editor fields. Every
// editor field of a registered component type is a property.
#pragma once

#include "platform/lua/LuaState.h"

namespace vantrel::ui {

/// @brief Registers the UI toolkit's script classes with `state` (after the engine's).
void RegisterToolkitBindings(lua::LuaState& state);

namespace detail {
/// @brief Cameras, colliders, rigid bodies, meshes and renderers (SceneComponentBindings.cpp).
void RegisterSceneComponentBindings(lua::LuaState& state);
/// @brief The members of Text and InputField beyond their fields (TextBindings.cpp).
void RegisterTextBindings(lua::LuaState& state);
}  // namespace detail

}  // namespace vantrel::ui
