// Registration of the SDK facades with a Lua state.
#include "sdk/SdkBindings.h"

#include "sdk/ClassBindings.h"

namespace vantrel {

void RegisterSdkBindings(lua::LuaState& state) {
    sdk::RegisterCSDKManager(state);
    sdk::RegisterCQxGameSDK(state);
    sdk::RegisterCIronSource(state);
    sdk::RegisterCUMengSDK(state);
    sdk::RegisterCThinkingAnalyticsSDK(state);
    sdk::RegisterCGameAnalyticsSDK(state);
    sdk::RegisterCAppsFlyer(state);
    sdk::RegisterCAppsFlyerSDK(state);
    sdk::RegisterCFaceBookSDK(state);
}

}  // namespace vantrel
