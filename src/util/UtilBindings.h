// Script bindings of the utilities folder.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel::engine::ui {
class ComponentDeclaration;
class ComponentRegistry;
}  // namespace vantrel::engine::ui

namespace vantrel::util {

/// @brief Adds the type entries of this folder's components (`CAnimationEvent`, the lightmap
/// components and the shader markers) to `registry`; no Lua state is needed.
void RegisterUtilFields(engine::ui::ComponentRegistry& registry);

/// @brief Registers every script-visible class of this folder (`CGameUtils`, `CRayCastHit`,
/// `CMathTools`, `CAnimationEvent`, the lightmap components and the shader markers) with
/// `state`; the engine's classes must be registered.
void RegisterUtilBindings(lua::LuaState& state);

namespace detail {
/// @brief Registers `CGameUtils` (CGameUtils_lua.cpp).
void RegisterCGameUtilsBinding(lua::LuaState& state);
/// @brief Registers `CRayCastHit` (CRayCastHit_lua.cpp).
void RegisterCRayCastHitBinding(lua::LuaState& state);
/// @brief Registers `CMathTools` (CMathTools_lua.cpp).
void RegisterCMathToolsBinding(lua::LuaState& state);
// One declaration per component class, each in the `<Class>_lua.cpp` beside the class.
const engine::ui::ComponentDeclaration& CAnimationEventDeclaration();
/// @brief With the script class `LightmapRendererInfo` (LightmapRendererInfo_lua.cpp).
const engine::ui::ComponentDeclaration& CTemplateLightmapDataDeclaration();
const engine::ui::ComponentDeclaration& TemplateLightmapDataDeclaration();
/// @brief The shader markers (ReloadingShader_lua.cpp).
const engine::ui::ComponentDeclaration& CUIReloadingShaderDeclaration();
const engine::ui::ComponentDeclaration& ReloadingShaderDeclaration();
}  // namespace detail

}  // namespace vantrel::util
