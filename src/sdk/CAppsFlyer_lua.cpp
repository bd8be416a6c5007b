// Script binding of CAppsFlyer.
#include "platform/lua/LuaClass.h"
#include "sdk/CAppsFlyer.h"
#include "sdk/ClassBindings.h"

namespace vantrel::sdk {

void RegisterCAppsFlyer(lua::LuaState& state) {
    lua::Class<CAppsFlyer>(state, "CAppsFlyer")
        .Static("InitSDK", &CAppsFlyer::InitSDK)
        .Static("SendEvent", &CAppsFlyer::SendEvent);
}

}  // namespace vantrel::sdk
