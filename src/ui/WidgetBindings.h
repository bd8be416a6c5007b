// Declarations of the host's UI widgets, for templates and for the scripts.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel::ui {
class ComponentDeclaration;
class ComponentRegistry;
}  // namespace vantrel::ui

namespace vantrel {

/// @brief Adds the type entries of the widgets (`UIRichText`, `CUIParticleSystem`, `UIList`,
/// `UITabs`, ...) to `registry`, so that templates can carry them; no Lua state is needed.
void RegisterWidgetFields(ui::ComponentRegistry& registry);

/// @brief Registers every script-visible class of this folder with `state`, after the UI
/// toolkit's; the widgets' properties come from their declarations, not from the registry.
void RegisterWidgetBindings(lua::LuaState& state);

namespace detail {

// One declaration per widget class, each in the `<Class>_lua.cpp` beside the class.
const ui::ComponentDeclaration& UIRichTextDeclaration();
const ui::ComponentDeclaration& CUIParticleSystemDeclaration();
const ui::ComponentDeclaration& CRealTimeParticleDeclaration();
const ui::ComponentDeclaration& EventSenderDeclaration();
const ui::ComponentDeclaration& UIButtonDeclaration();
const ui::ComponentDeclaration& ProxyDeclaration();
const ui::ComponentDeclaration& CUIBaseDeclaration();
const ui::ComponentDeclaration& ClickEffectDeclaration();
const ui::ComponentDeclaration& CHideUIButtonDeclaration();
const ui::ComponentDeclaration& UIMoneyDeclaration();
const ui::ComponentDeclaration& UIGradientDeclaration();
const ui::ComponentDeclaration& UIImageDeclaration();
const ui::ComponentDeclaration& UILoopEffectDeclaration();
const ui::ComponentDeclaration& UITabDeclaration();
const ui::ComponentDeclaration& UITabsDeclaration();
const ui::ComponentDeclaration& UIListDeclaration();

}  // namespace detail

}  // namespace vantrel
