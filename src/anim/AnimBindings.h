// Registration of the animation and scheduling classes with the scripts.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel::anim {

/// @brief Registers every script-visible class of this folder with `state`.
void RegisterAnimBindings(lua::LuaState& state);

namespace detail {
/// @brief Registers `CActionMgr` and the six action classes (CActionMgr_lua.cpp).
void RegisterActionBindings(lua::LuaState& state);
/// @brief Registers the tweening library's `Tween`, `Tweens`, `Ease` and `LoopType`
/// (Tweens_lua.cpp).
void RegisterTweenBindings(lua::LuaState& state);
/// @brief Registers `CMotionHelper` (CMotionHelper_lua.cpp), after RegisterTweenBindings: its
/// operations return `Tween` values.
void RegisterMotionHelperBindings(lua::LuaState& state);
}  // namespace detail

}  // namespace vantrel::anim
