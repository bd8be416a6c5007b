// The UI toolkit's component classes and the engine's scene components that have editor
// fields, each declared once beside its class (X_lua.cpp; the scene components in
// SceneComponentBindings.cpp), and the toolkit's other script classes: sprites, the event
// system's settings and templates. Every editor field of a declared class is a property.
#pragma once

#include "platform/lua/LuaState.h"

namespace vantrel::engine::ui {

class ComponentDeclaration;
class ComponentRegistry;

/// @brief Adds the type entries of the toolkit's and the scene's declared classes to
/// `registry`.
void RegisterToolkitFields(ComponentRegistry& registry);
/// @brief Registers the UI toolkit's script classes with `state` (after the engine's).
void RegisterToolkitBindings(lua::LuaState& state);

namespace detail {
// The toolkit's classes (X_lua.cpp beside X.cpp).
const ComponentDeclaration& GraphicDeclaration();
const ComponentDeclaration& MaskableGraphicDeclaration();
const ComponentDeclaration& ImageDeclaration();
const ComponentDeclaration& TextDeclaration();
const ComponentDeclaration& ShadowDeclaration();
const ComponentDeclaration& OutlineDeclaration();
const ComponentDeclaration& CanvasDeclaration();
const ComponentDeclaration& CanvasScalerDeclaration();
const ComponentDeclaration& CanvasGroupDeclaration();
const ComponentDeclaration& RectMaskDeclaration();
const ComponentDeclaration& SelectableDeclaration();
const ComponentDeclaration& ButtonDeclaration();
const ComponentDeclaration& ToggleDeclaration();
const ComponentDeclaration& ToggleGroupDeclaration();
const ComponentDeclaration& SliderDeclaration();
const ComponentDeclaration& InputFieldDeclaration();
const ComponentDeclaration& DropdownDeclaration();
const ComponentDeclaration& ScrollViewDeclaration();

// The engine's components (SceneComponentBindings.cpp).
const ComponentDeclaration& RectTransformDeclaration();
const ComponentDeclaration& CameraDeclaration();
const ComponentDeclaration& ColliderDeclaration();
const ComponentDeclaration& BoxColliderDeclaration();
const ComponentDeclaration& SphereColliderDeclaration();
const ComponentDeclaration& CapsuleColliderDeclaration();
const ComponentDeclaration& MeshColliderDeclaration();
const ComponentDeclaration& RigidbodyDeclaration();
const ComponentDeclaration& MeshFilterDeclaration();
const ComponentDeclaration& RendererDeclaration();
const ComponentDeclaration& MeshRendererDeclaration();
const ComponentDeclaration& ParticleSystemDeclaration();
const ComponentDeclaration& PolygonColliderDeclaration();
}  // namespace detail

}  // namespace vantrel::engine::ui
