// Script binding of CAppsFlyerSDK.
#include "platform/lua/LuaClass.h"
#include "sdk/CAppsFlyerSDK.h"
#include "sdk/ClassBindings.h"

namespace vantrel::sdk {

void RegisterCAppsFlyerSDK(lua::LuaState& state) {
    using C = CAppsFlyerSDK;
    lua::Class<C>(state, "CAppsFlyerSDK")
        .Static("InitSDK", &C::InitSDK)
        .Static("CustomEvent", &C::CustomEvent)
        .Static("AdView", &C::AdView)
        .Static("Upgrade", &C::Upgrade)
        .Static("Purchase", &C::Purchase)
        .Static("RegisterComplete", &C::RegisterComplete)
        .Static("LoginEvent", &C::LoginEvent)
        .Static("GuideComplete", &C::GuideComplete)
        .Static("Retention_24h", &C::Retention_24h)
        .Static("Retention_48h", &C::Retention_48h)
        .Static("GetAppsFlyerId", &C::GetAppsFlyerId);
}

}  // namespace vantrel::sdk
