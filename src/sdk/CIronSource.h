// Script facade for interstitial ads and rewarded videos over the advertising SDK's agent.
#pragma once

#include <cstdint>
#include <string>

#include "platform/lua/LuaRef.h"
#include "platform/vendor/AdAgent.h"

namespace vantrel::sdk {

/// @brief Shows ads for the scripts and reports to their table whether a video was watched.
class CIronSource {
  public:
    /// @brief Receiver of the results; set by InitSDK.
    static lua::LuaTable m_LuaTable;
    /// @brief An interstitial is loaded or a load has been started.
    static bool m_IsLoadIAdSuccess;
    /// @brief The running rewarded video has granted its reward.
    static bool m_IsPlaySuccess;

    /// @brief Keeps `luaTable` when present, subscribes to the agent and loads an interstitial.
    static void InitSDK(const lua::LuaTable& luaTable);
    /// @brief Shows the loaded interstitial, or starts a load when none is ready or loading.
    static void ShowInterstitialAd();
    /// @brief Shows a rewarded video, or reports `showADResult(t, 3)` when none is available.
    static void ShowRewardedVideo();

    /// @brief @{ Notifications of the advertising agent.
    static void InterstitialAdReadyEvent();
    static void InterstitialAdLoadFailedEvent(std::int32_t code, const std::string& description);
    static void InterstitialAdShowSucceededEvent();
    static void InterstitialAdShowFailedEvent(std::int32_t code, const std::string& description);
    static void InterstitialAdClickedEvent();
    static void InterstitialAdOpenedEvent();
    static void InterstitialAdClosedEvent();
    static void RewardedVideoAdOpenedEvent();
    static void RewardedVideoAdClickedEvent(const std::string& placementName);
    static void RewardedVideoAdClosedEvent();
    static void RewardedVideoAvailabilityChangedEvent(bool available);
    static void RewardedVideoAdStartedEvent();
    static void RewardedVideoAdEndedEvent();
    static void RewardedVideoAdRewardedEvent(const std::string& placementName);
    static void RewardedVideoAdShowFailedEvent(std::int32_t code, const std::string& description);
    /// @}
};

}  // namespace vantrel::sdk
