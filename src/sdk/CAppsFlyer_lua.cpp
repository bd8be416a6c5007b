// Script binding of CAppsFlyer.
#include "platform/lua/LuaClass.h"
#include "sdk/CAppsFlyer.h"
#include "sdk/SdkBindings.h"

namespace vantrel::sdk::detail {

// Publishes the package-based AppsFlyer facade to Lua under the name CAppsFlyer, apart from
// CAppsFlyerSDK, which goes through the host activity; scripts can use both side by side.
void RegisterCAppsFlyerBinding(lua::LuaState& state) {
    lua::Class<CAppsFlyer>(state, "CAppsFlyer")
        .Doc("AppsFlyer events through its package.")
        .Static("InitSDK", &CAppsFlyer::InitSDK)
        .Doc("Starts the service.")
        .Static("SendEvent", &CAppsFlyer::SendEvent)
        .Doc("Sends the event `name` with `props` (string keys and values).", "name, props");
}

}  // namespace vantrel::sdk::detail
