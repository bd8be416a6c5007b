// Script binding of CIronSource, its notifications included (errors as code and description,
// placements by name).
#include "platform/lua/LuaClass.h"
#include "sdk/CIronSource.h"
#include "sdk/ClassBindings.h"

namespace vantrel::sdk {

void RegisterCIronSource(lua::LuaState& state) {
    using C = CIronSource;
    lua::Class<C>(state, "CIronSource")
        .Static("InitSDK", &C::InitSDK)
        .Static("ShowInterstitialAd", &C::ShowInterstitialAd)
        .Static("ShowRewardedVideo", &C::ShowRewardedVideo)
        .Static("InterstitialAdReadyEvent", &C::InterstitialAdReadyEvent)
        .Static("InterstitialAdLoadFailedEvent", &C::InterstitialAdLoadFailedEvent)
        .Static("InterstitialAdShowSucceededEvent", &C::InterstitialAdShowSucceededEvent)
        .Static("InterstitialAdShowFailedEvent", &C::InterstitialAdShowFailedEvent)
        .Static("InterstitialAdClickedEvent", &C::InterstitialAdClickedEvent)
        .Static("InterstitialAdOpenedEvent", &C::InterstitialAdOpenedEvent)
        .Static("InterstitialAdClosedEvent", &C::InterstitialAdClosedEvent)
        .Static("RewardedVideoAdOpenedEvent", &C::RewardedVideoAdOpenedEvent)
        .Static("RewardedVideoAdClickedEvent", &C::RewardedVideoAdClickedEvent)
        .Static("RewardedVideoAdClosedEvent", &C::RewardedVideoAdClosedEvent)
        .Static("RewardedVideoAvailabilityChangedEvent", &C::RewardedVideoAvailabilityChangedEvent)
        .Static("RewardedVideoAdStartedEvent", &C::RewardedVideoAdStartedEvent)
        .Static("RewardedVideoAdEndedEvent", &C::RewardedVideoAdEndedEvent)
        .Static("RewardedVideoAdRewardedEvent", &C::RewardedVideoAdRewardedEvent)
        .Static("RewardedVideoAdShowFailedEvent", &C::RewardedVideoAdShowFailedEvent)
        .StaticProperty(
            "m_IsLoadIAdSuccess", [] { return C::m_IsLoadIAdSuccess; },
            [](bool on) { C::m_IsLoadIAdSuccess = on; })
        .StaticProperty(
            "m_IsPlaySuccess", [] { return C::m_IsPlaySuccess; },
            [](bool on) { C::m_IsPlaySuccess = on; });
}

}  // namespace vantrel::sdk
