// Script binding of CAppsFlyerSDK.
#include "platform/lua/LuaClass.h"
#include "sdk/CAppsFlyerSDK.h"
#include "sdk/SdkBindings.h"

namespace vantrel::sdk::detail {

// Publishes the activity-based AppsFlyer facade to Lua as the class CAppsFlyerSDK. Scripts call
// the C++ static methods directly through the registered pointers, so no logic sits between them.
// The registered names are what scripts depend on: renaming a C++ method needs a change here, but
// the string must stay for existing scripts to work.
void RegisterCAppsFlyerSDKBinding(lua::LuaState& state) {
    using C = CAppsFlyerSDK;
    // The chain depends on its order: the first Doc describes the class, and each later one
    // describes the Static just before it.
    lua::Class<C>(state, "CAppsFlyerSDK")
        .Doc("AppsFlyer events through the native activity.")
        .Static("InitSDK", &C::InitSDK)
        .Doc("Nothing to start on this side.")
        .Static("CustomEvent", &C::CustomEvent)
        .Doc("`AFCustomEvent` with the text `s`.", "s")
        .Static("AdView", &C::AdView)
        .Doc("`AFAdView` with the text `s`.", "s")
        .Static("Upgrade", &C::Upgrade)
        .Doc("`AFUpgrade` with the text `s`.", "s")
        .Static("Purchase", &C::Purchase)
        .Doc("`AFPurchase` with the text `s`.", "s")
        .Static("RegisterComplete", &C::RegisterComplete)
        .Doc("`AFRegisterComplete`.")
        .Static("LoginEvent", &C::LoginEvent)
        .Doc("`AFLoginEvent`.")
        .Static("GuideComplete", &C::GuideComplete)
        .Doc("`AFGuideComplete`.")
        .Static("Retention_24h", &C::Retention_24h)
        .Doc("`AFRetention_24h`.")
        .Static("Retention_48h", &C::Retention_48h)
        .Doc("`AFRetention_48h`.")
        .Static("GetAppsFlyerId", &C::GetAppsFlyerId)
        .Doc("The attribution identifier (`AFGetAppsFlyerId`).");
}

}  // namespace vantrel::sdk::detail
