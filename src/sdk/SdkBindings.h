// Registration of the SDK facades with a Lua state.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel::sdk {

/// @brief Makes CSDKManager, CQxGameSDK, CIronSource and the analytics facades visible to the
/// scripts of `state`.
void RegisterSdkBindings(lua::LuaState& state);

namespace detail {
// One per class, in the *_lua.cpp file beside it.
void RegisterCSDKManagerBinding(lua::LuaState& state);
void RegisterCQxGameSDKBinding(lua::LuaState& state);
void RegisterCIronSourceBinding(lua::LuaState& state);
void RegisterCUMengSDKBinding(lua::LuaState& state);
void RegisterCThinkingAnalyticsSDKBinding(lua::LuaState& state);
void RegisterCGameAnalyticsSDKBinding(lua::LuaState& state);
void RegisterCAppsFlyerBinding(lua::LuaState& state);
void RegisterCAppsFlyerSDKBinding(lua::LuaState& state);
void RegisterCFaceBookSDKBinding(lua::LuaState& state);
}  // namespace detail

}  // namespace vantrel::sdk
