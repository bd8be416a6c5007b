// Script classes of the engine: scene objects, components, transforms and rect transforms,
// time, input, settings, screen and application facts, quitting; rays, cameras, render targets,
// textures, materials, colliders, web requests and particle systems.
#pragma once

#include "platform/lua/LuaState.h"

namespace vantrel::lua {

/// @brief Registers the engine's script classes with `state`.
void RegisterEngineBindings(LuaState& state);

namespace detail {
/// @brief Rays, cameras, render targets, textures, materials, colliders, web requests, particle
/// systems.
void RegisterSceneBindings(LuaState& state);
}  // namespace detail

}  // namespace vantrel::lua
