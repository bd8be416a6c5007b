// Script bindings of the host's UI widgets.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel {

/// @brief Registers every script-visible class of this folder (`UIRichText`,
/// `CUIParticleSystem`, `CRealTimeParticle`, `EventSender`, `UIButton`, `Proxy`, `UIMoney`,
/// `UIGradient`, `UIImage`, `UILoopEffect`, `UITab`, `UITabs`, `UIList`, ...) with `state`,
/// after the UI toolkit's. The widgets' editor fields must be in the field registry first
/// (`RegisterWidgetFields`): their script properties come from there.
void RegisterWidgetBindings(lua::LuaState& state);

namespace detail {

// One registration per widget class, each in the `<Class>_lua.cpp` beside the class; a base
// class comes before the classes derived from it.
void RegisterUIRichTextBinding(lua::LuaState& state);
void RegisterCUIParticleSystemBinding(lua::LuaState& state);
void RegisterEventSenderBinding(lua::LuaState& state);
void RegisterUIButtonBinding(lua::LuaState& state);
void RegisterProxyBinding(lua::LuaState& state);
void RegisterCUIBaseBinding(lua::LuaState& state);
void RegisterClickEffectBinding(lua::LuaState& state);
void RegisterCHideUIButtonBinding(lua::LuaState& state);
void RegisterUIMoneyBinding(lua::LuaState& state);
void RegisterUIGradientBinding(lua::LuaState& state);
void RegisterUIImageBinding(lua::LuaState& state);
void RegisterUILoopEffectBinding(lua::LuaState& state);
void RegisterUITabBinding(lua::LuaState& state);
void RegisterUITabsBinding(lua::LuaState& state);
void RegisterUIListBinding(lua::LuaState& state);

}  // namespace detail

}  // namespace vantrel
