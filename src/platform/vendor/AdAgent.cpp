// Stand-in for the advertising agent: the desk's "ads" answers decide what each load and show
// does, and the notifications arrive on a later frame.
#include "platform/vendor/AdAgent.h"

#include <utility>

#include "platform/vendor/VendorDetail.h"

namespace vantrel::vendor {
namespace {

// Plays an ad agent from scripted answers: a call is recorded, its outcome is drawn at once, and a
// delivered step sends the notifications later. The single AgentState holds the subscriber and
// whether an interstitial is loaded; a load sets that flag and a show uses it up. Rewarded videos
// keep no such flag, so showing one does not depend on an earlier availability check.
constexpr std::string_view kSdk = "ads";

struct AgentState {
    AdNotifications notify;
    bool interstitialReady = false;
};

AgentState& Agent() {
    static AgentState state;
    return state;
}

std::string Answer(std::string_view key, const char* fallback) {
    return detail::NextAnswer(kSdk, key, fallback).get<std::string>();
}

/// Calls the slot as it is at delivery time.
template <class Slot, class... Args>
void Notify(Slot AdNotifications::*slot, const Args&... args) {
    const Slot& handler = Agent().notify.*slot;
    // Calling an empty std::function would throw, so unset slots are skipped.
    if (handler) {
        handler(args...);
    }
}

/// The one placement of the desktop's rewarded videos.
AdPlacement Placement() {
    return {"DefaultRewardedVideo", "Virtual Item", 1};
}

}  // namespace

void AdAgent::Subscribe(AdNotifications notifications) {
    detail::Call(kSdk, "subscribe");
    Agent().notify = std::move(notifications);
}

void AdAgent::loadInterstitial() {
    detail::Call(kSdk, "loadInterstitial");
    // Drawn at the call, not at delivery; a text other than "ready" counts as a failed load.
    const bool ready = Answer("interstitialLoad", "ready") == "ready";
    detail::Deliver([ready] {
        // Set before the notification, so a handler that shows the ad straight away finds it
        // loaded.
        Agent().interstitialReady = ready;
        if (ready) {
            Notify(&AdNotifications::interstitialReady);
        } else {
            Notify(&AdNotifications::interstitialLoadFailed, AdError{509, "No ads to show"});
        }
    });
}

bool AdAgent::isInterstitialReady() {
    detail::Call(kSdk, "isInterstitialReady");
    return Agent().interstitialReady;
}

void AdAgent::showInterstitial() {
    detail::Call(kSdk, "showInterstitial");
    if (!Agent().interstitialReady) {
        detail::Deliver([] {
            Notify(&AdNotifications::interstitialShowFailed,
                   AdError{1022, "No interstitial loaded"});
        });
        return;
    }
    // Cleared at the call, not at delivery: a second show before then takes the not-loaded branch,
    // and a show that fails has used up the ad as well.
    Agent().interstitialReady = false;
    const std::string show = Answer("interstitialShow", "close");
    detail::Deliver([show] {
        // "fail" sends only the failure. "click" sends opened, show succeeded, clicked, closed;
        // other texts send the same without the click.
        if (show == "fail") {
            Notify(&AdNotifications::interstitialShowFailed, AdError{520, "Show failed"});
            return;
        }
        Notify(&AdNotifications::interstitialOpened);
        Notify(&AdNotifications::interstitialShowSucceeded);
        if (show == "click") {
            Notify(&AdNotifications::interstitialClicked);
        }
        Notify(&AdNotifications::interstitialClosed);
    });
}

bool AdAgent::isRewardedVideoAvailable() {
    detail::Call(kSdk, "isRewardedVideoAvailable");
    return detail::NextAnswer(kSdk, "rewardedVideoAvailable", true).get<bool>();
}

void AdAgent::showRewardedVideo() {
    detail::Call(kSdk, "showRewardedVideo");
    const std::string show = Answer("rewardedVideoShow", "reward");
    detail::Deliver([show] {
        if (show == "fail") {
            Notify(&AdNotifications::rewardedVideoShowFailed, AdError{520, "Show failed"});
            // Unlike a failed interstitial, a failed video also reports closed.
            Notify(&AdNotifications::rewardedVideoClosed);
            return;
        }
        Notify(&AdNotifications::rewardedVideoOpened);
        Notify(&AdNotifications::rewardedVideoStarted);
        // "reward" sends opened, started, ended, rewarded, closed. "rewardAfterClose" sends
        // opened, started, closed, rewarded, without ended. Other texts stop at closed with no
        // reward, so closed alone does not tell a receiver whether a reward will come.
        if (show == "reward") {
            Notify(&AdNotifications::rewardedVideoEnded);
            Notify(&AdNotifications::rewardedVideoRewarded, Placement());
        }
        Notify(&AdNotifications::rewardedVideoClosed);
        if (show == "rewardAfterClose") {
            Notify(&AdNotifications::rewardedVideoRewarded, Placement());
        }
    });
}

void AdAgent::Reset() {
    // A step delivered after this looks up Agent() afresh, so it finds empty slots until someone
    // subscribes again.
    Agent() = AgentState{};
}

}  // namespace vantrel::vendor
