// Per-class registration functions of this folder, defined in the *_lua.cpp file beside each
// class and called together by RegisterSdkBindings.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel::sdk {

void RegisterCSDKManager(lua::LuaState& state);
void RegisterCQxGameSDK(lua::LuaState& state);
void RegisterCIronSource(lua::LuaState& state);
void RegisterCUMengSDK(lua::LuaState& state);
void RegisterCThinkingAnalyticsSDK(lua::LuaState& state);
void RegisterCGameAnalyticsSDK(lua::LuaState& state);
void RegisterCAppsFlyer(lua::LuaState& state);
void RegisterCAppsFlyerSDK(lua::LuaState& state);
void RegisterCFaceBookSDK(lua::LuaState& state);

}  // namespace vantrel::sdk
