// Declarations of the host's UI widgets, for templates and for the scripts.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel::engine::ui {
class ComponentDeclaration;
class ComponentRegistry;
}  // namespace vantrel::engine::ui

namespace vantrel::ui {

/// @brief Adds the type entries of the widgets (`UIRichText`, `CUIParticleSystem`, `UIList`,
/// `UITabs`, ...) to `registry`, so that templates can carry them; no Lua state is needed.
void RegisterWidgetFields(engine::ui::ComponentRegistry& registry);

/// @brief Registers every script-visible class of this folder with `state`, after the UI
/// toolkit's; the widgets' properties come from their declarations, not from the registry.
void RegisterWidgetBindings(lua::LuaState& state);

namespace detail {

// One declaration per widget class, each in the `<Class>_lua.cpp` beside the class.
const engine::ui::ComponentDeclaration& UIRichTextDeclaration();
const engine::ui::ComponentDeclaration& CUIParticleSystemDeclaration();
const engine::ui::ComponentDeclaration& CRealTimeParticleDeclaration();
const engine::ui::ComponentDeclaration& EventSenderDeclaration();
const engine::ui::ComponentDeclaration& UIButtonDeclaration();
const engine::ui::ComponentDeclaration& ProxyDeclaration();
const engine::ui::ComponentDeclaration& CUIBaseDeclaration();
const engine::ui::ComponentDeclaration& ClickEffectDeclaration();
const engine::ui::ComponentDeclaration& CHideUIButtonDeclaration();
const engine::ui::ComponentDeclaration& UIMoneyDeclaration();
const engine::ui::ComponentDeclaration& UIGradientDeclaration();
const engine::ui::ComponentDeclaration& UIImageDeclaration();
const engine::ui::ComponentDeclaration& UILoopEffectDeclaration();
const engine::ui::ComponentDeclaration& UITabDeclaration();
const engine::ui::ComponentDeclaration& UITabsDeclaration();
const engine::ui::ComponentDeclaration& UIListDeclaration();

}  // namespace detail

}  // namespace vantrel::ui
