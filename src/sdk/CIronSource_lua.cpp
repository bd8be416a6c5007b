// Script binding of CIronSource, its notifications included (errors as code and description,
// placements by name).
#include "platform/lua/LuaClass.h"
#include "sdk/CIronSource.h"
#include "sdk/SdkBindings.h"

namespace vantrel::sdk::detail {

// Publishes the ad facade to scripts as one class: three calls that scripts start, the agent's
// notifications and two state flags. Scripts call `InitSDK` first, because results go to the table
// it stores. The notifications are bound as ordinary static functions, so a script that calls one
// runs the same code as the agent does. Failure notifications take a code and a text, the rewarded
// video's click and reward take a placement name, and the availability change takes a boolean. The
// binding keeps no state of its own: everything lives in the static members of `CIronSource`.
void RegisterCIronSourceBinding(lua::LuaState& state) {
    using C = CIronSource;
    // Each `Doc` describes the entry registered just before it, and the first one describes the
    // class, so a new entry must bring its own `Doc` directly behind it. The optional second text
    // names the script parameters by hand and has to follow when a signature changes. Both flags
    // have a setter, so a script assignment changes the facade's own state, not a copy.
    // `m_LuaTable` is not registered here; scripts replace it through `InitSDK`.
    lua::Class<C>(state, "CIronSource")
        .Doc("Interstitial and rewarded video ads.")
        .Static("InitSDK", &C::InitSDK)
        .Doc("Keeps `t` (nil keeps the previous one) and loads an interstitial.", "t")
        .Static("ShowInterstitialAd", &C::ShowInterstitialAd)
        .Doc(
            "Shows a ready interstitial (`t:showInterstitialAdSuccess()`, then "
            "`t:onInterstitialAdClose()`), else starts a load.")
        .Static("ShowRewardedVideo", &C::ShowRewardedVideo)
        .Doc(
            "Shows a rewarded video; `t:showADResult(1)` rewarded, `(2)` not rewarded, `(3)` none "
            "available.")
        .Static("InterstitialAdReadyEvent", &C::InterstitialAdReadyEvent)
        .Doc("The SDK's notification: an interstitial is ready.")
        .Static("InterstitialAdLoadFailedEvent", &C::InterstitialAdLoadFailedEvent)
        .Doc("The SDK's notification: an interstitial failed to load.", "code, text")
        .Static("InterstitialAdShowSucceededEvent", &C::InterstitialAdShowSucceededEvent)
        .Doc("The SDK's notification: an interstitial is shown.")
        .Static("InterstitialAdShowFailedEvent", &C::InterstitialAdShowFailedEvent)
        .Doc("The SDK's notification: an interstitial failed to show.", "code, text")
        .Static("InterstitialAdClickedEvent", &C::InterstitialAdClickedEvent)
        .Doc("The SDK's notification: an interstitial was clicked.")
        .Static("InterstitialAdOpenedEvent", &C::InterstitialAdOpenedEvent)
        .Doc("The SDK's notification: an interstitial opened.")
        .Static("InterstitialAdClosedEvent", &C::InterstitialAdClosedEvent)
        .Doc("The SDK's notification: an interstitial closed.")
        .Static("RewardedVideoAdOpenedEvent", &C::RewardedVideoAdOpenedEvent)
        .Doc("The SDK's notification: a rewarded video opened.")
        .Static("RewardedVideoAdClickedEvent", &C::RewardedVideoAdClickedEvent)
        .Doc("The SDK's notification: a rewarded video was clicked.", "placement")
        .Static("RewardedVideoAdClosedEvent", &C::RewardedVideoAdClosedEvent)
        .Doc("The SDK's notification: a rewarded video closed.")
        .Static("RewardedVideoAvailabilityChangedEvent", &C::RewardedVideoAvailabilityChangedEvent)
        .Doc("The SDK's notification: rewarded videos became available or not.", "available")
        .Static("RewardedVideoAdStartedEvent", &C::RewardedVideoAdStartedEvent)
        .Doc("The SDK's notification: a rewarded video started.")
        .Static("RewardedVideoAdEndedEvent", &C::RewardedVideoAdEndedEvent)
        .Doc("The SDK's notification: a rewarded video ended.")
        .Static("RewardedVideoAdRewardedEvent", &C::RewardedVideoAdRewardedEvent)
        .Doc("The SDK's notification: a rewarded video earned its reward.", "placement")
        .Static("RewardedVideoAdShowFailedEvent", &C::RewardedVideoAdShowFailedEvent)
        .Doc("The SDK's notification: a rewarded video failed to show.", "code, text")
        .StaticProperty(
            "m_IsLoadIAdSuccess", [] { return C::m_IsLoadIAdSuccess; },
            [](bool on) { C::m_IsLoadIAdSuccess = on; })
        .Doc("True while an interstitial load is under way or done.")
        .StaticProperty(
            "m_IsPlaySuccess", [] { return C::m_IsPlaySuccess; },
            [](bool on) { C::m_IsPlaySuccess = on; })
        .Doc("True once the current rewarded video earned its reward.");
}

}  // namespace vantrel::sdk::detail
