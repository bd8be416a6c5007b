// Script bindings of the host's UI widgets.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel {

/// @brief Registers every script-visible class of this folder (`UIRichText`,
/// `CUIParticleSystem`, `CRealTimeParticle`, `UIMoney`, `UIGradient`, `UIImage`) with `state`,
/// after the UI toolkit's.
void RegisterWidgetBindings(lua::LuaState& state);

namespace detail {
/// @brief Registers `UIMoney` (UIMoney_lua.cpp).
void RegisterUIMoneyBinding(lua::LuaState& state);
/// @brief Registers `UIGradient` (UIGradient_lua.cpp).
void RegisterUIGradientBinding(lua::LuaState& state);
/// @brief Registers `UIImage` (UIImage_lua.cpp).
void RegisterUIImageBinding(lua::LuaState& state);
}  // namespace detail

}  // namespace vantrel
