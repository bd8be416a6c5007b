// Script binding of CGameAnalyticsSDK.
#include "platform/lua/LuaClass.h"
#include "sdk/CGameAnalyticsSDK.h"
#include "sdk/ClassBindings.h"

namespace vantrel::sdk {

void RegisterCGameAnalyticsSDK(lua::LuaState& state) {
    using C = CGameAnalyticsSDK;
    lua::Class<C>(state, "CGameAnalyticsSDK")
        .Static("InitSDK", &C::InitSDK)
        .Static("CustomEvent", static_cast<void (*)(const std::string&)>(&C::CustomEvent))
        .Static("CustomEvent", static_cast<void (*)(const std::string&, float)>(&C::CustomEvent))
        .Static("NewResourceEvent", &C::NewResourceEvent);
}

}  // namespace vantrel::sdk
