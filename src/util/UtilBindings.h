// Script bindings of the utilities folder.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel {

/// @brief Registers every script-visible class of this folder (`CGameUtils`, `CRayCastHit`,
/// `CMathTools`, `CAnimationEvent`, the lightmap components and the shader markers) with
/// `state`; the engine's classes must be registered, and the folder's fields
/// (RegisterUtilFields).
void RegisterUtilBindings(lua::LuaState& state);

namespace detail {
/// @brief Registers `CGameUtils` (CGameUtils_lua.cpp).
void RegisterCGameUtilsBinding(lua::LuaState& state);
/// @brief Registers `CRayCastHit` (CRayCastHit_lua.cpp).
void RegisterCRayCastHitBinding(lua::LuaState& state);
/// @brief Registers `CMathTools` (CMathTools_lua.cpp).
void RegisterCMathToolsBinding(lua::LuaState& state);
/// @brief Registers `CAnimationEvent` (CAnimationEvent_lua.cpp).
void RegisterCAnimationEventBinding(lua::LuaState& state);
/// @brief Registers `LightmapRendererInfo`, `CTemplateLightmapData` and `TemplateLightmapData`
/// (LightmapRendererInfo_lua.cpp).
void RegisterLightmapBindings(lua::LuaState& state);
/// @brief Registers `CUIReloadingShader` and `ReloadingShader` (ReloadingShader_lua.cpp).
void RegisterReloadingShaderBindings(lua::LuaState& state);
}  // namespace detail

}  // namespace vantrel
