// Script binding of CUMengSDK.
#include "platform/lua/LuaClass.h"
#include "sdk/CUMengSDK.h"
#include "sdk/ClassBindings.h"

namespace vantrel::sdk {

void RegisterCUMengSDK(lua::LuaState& state) {
    lua::Class<CUMengSDK>(state, "CUMengSDK")
        .Static("InitSDK", &CUMengSDK::InitSDK)
        .Static("CustomEvent", &CUMengSDK::CustomEvent)
        .Static("CustomEventAndNumber", &CUMengSDK::CustomEventAndNumber)
        .Static("CustomEventAndString", &CUMengSDK::CustomEventAndString)
        .Static("SetUserLevelId", &CUMengSDK::SetUserLevelId);
}

}  // namespace vantrel::sdk
