// Declarations of the host's UI widgets, for templates and for the scripts.
#pragma once

namespace vantrel::lua {
class ComponentDeclaration;
class LuaState;
}  // namespace vantrel::lua

namespace vantrel::ui {
class ComponentRegistry;
}

namespace vantrel {

/// @brief Adds the type entries of the widgets (`UIRichText`, `CUIParticleSystem`, `UIList`,
/// `UITabs`, ...) to `registry`, so that templates can carry them; no Lua state is needed.
void RegisterWidgetFields(ui::ComponentRegistry& registry);

/// @brief Registers every script-visible class of this folder with `state`, after the UI
/// toolkit's; the widgets' properties come from their declarations, not from the registry.
void RegisterWidgetBindings(lua::LuaState& state);

namespace detail {

// One declaration per widget class, each in the `<Class>_lua.cpp` beside the class.
const lua::ComponentDeclaration& UIRichTextDeclaration();
const lua::ComponentDeclaration& CUIParticleSystemDeclaration();
const lua::ComponentDeclaration& CRealTimeParticleDeclaration();
const lua::ComponentDeclaration& EventSenderDeclaration();
const lua::ComponentDeclaration& UIButtonDeclaration();
const lua::ComponentDeclaration& ProxyDeclaration();
const lua::ComponentDeclaration& CUIBaseDeclaration();
const lua::ComponentDeclaration& ClickEffectDeclaration();
const lua::ComponentDeclaration& CHideUIButtonDeclaration();
const lua::ComponentDeclaration& UIMoneyDeclaration();
const lua::ComponentDeclaration& UIGradientDeclaration();
const lua::ComponentDeclaration& UIImageDeclaration();
const lua::ComponentDeclaration& UILoopEffectDeclaration();
const lua::ComponentDeclaration& UITabDeclaration();
const lua::ComponentDeclaration& UITabsDeclaration();
const lua::ComponentDeclaration& UIListDeclaration();

}  // namespace detail

}  // namespace vantrel
