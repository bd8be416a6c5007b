// Stand-in for the advertising SDK's agent: interstitial and rewarded-video calls and the
// notifications it sends back on a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vantrel::vendor {

/// @brief Why a load or a show failed.
struct AdError {
    std::int32_t code = 0;
    std::string description;
};

/// @brief The placement of a rewarded video and its reward.
struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    std::int32_t rewardAmount = 0;
};

/// @brief The fifteen notifications of the agent; an empty slot is not notified.
struct AdNotifications {
    std::function<void()> interstitialReady;
    std::function<void(const AdError&)> interstitialLoadFailed;
    std::function<void()> interstitialShowSucceeded;
    std::function<void(const AdError&)> interstitialShowFailed;
    std::function<void()> interstitialClicked;
    std::function<void()> interstitialOpened;
    std::function<void()> interstitialClosed;
    std::function<void()> rewardedVideoOpened;
    std::function<void(const AdPlacement&)> rewardedVideoClicked;
    std::function<void()> rewardedVideoClosed;
    std::function<void(bool)> rewardedVideoAvailabilityChanged;
    std::function<void()> rewardedVideoStarted;
    std::function<void()> rewardedVideoEnded;
    std::function<void(const AdPlacement&)> rewardedVideoRewarded;
    std::function<void(const AdError&)> rewardedVideoShowFailed;
};

/// @brief Static agent of the advertising SDK.
class AdAgent {
  public:
    /// @brief Replaces the subscribed notifications (one subscriber at a time).
    static void Subscribe(AdNotifications notifications);
    /// @brief Starts loading an interstitial; ready or load failed follows.
    static void loadInterstitial();
    /// @brief True while a loaded interstitial waits to be shown.
    static bool isInterstitialReady();
    /// @brief Shows the loaded interstitial (or fails to).
    static void showInterstitial();
    /// @brief Whether a rewarded video can be shown now.
    static bool isRewardedVideoAvailable();
    /// @brief Shows a rewarded video; its notifications follow.
    static void showRewardedVideo();

    /// @brief Drops the loaded interstitial and the subscription (the desk's Configure calls it).
    static void Reset();
};

}  // namespace vantrel::vendor
