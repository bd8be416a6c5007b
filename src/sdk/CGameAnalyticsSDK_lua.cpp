// Script binding of CGameAnalyticsSDK.
#include "platform/lua/LuaClass.h"
#include "sdk/CGameAnalyticsSDK.h"
#include "sdk/SdkBindings.h"

namespace vantrel::sdk::detail {

// Publishes the GameAnalytics facade to Lua as static methods bound straight to the C++ functions,
// with both forms of CustomEvent under one script name.
void RegisterCGameAnalyticsSDKBinding(lua::LuaState& state) {
    using C = CGameAnalyticsSDK;
    // CustomEvent is overloaded, so its plain address would be ambiguous; each static_cast picks
    // one signature, and a changed parameter list must be changed here too.
    lua::Class<C>(state, "CGameAnalyticsSDK")
        .Doc("GameAnalytics design and resource events.")
        .Static("InitSDK", &C::InitSDK)
        .Doc("Starts the service.")
        .Static("CustomEvent", static_cast<void (*)(const std::string&)>(&C::CustomEvent))
        .Doc("Sends the design event `name`, with a number when given.", "name, value")
        .Static("CustomEvent", static_cast<void (*)(const std::string&, float)>(&C::CustomEvent))
        .Static("NewResourceEvent", &C::NewResourceEvent)
        .Doc("Sends a resource event: `true` a source (gained), `false` a sink.",
             "gained, currency, itemType, amount");
}

}  // namespace vantrel::sdk::detail
