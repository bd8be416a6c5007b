// Advertising facade: the interstitial load guard, the rewarded video result and the agent's
// notifications.
#include "sdk/CIronSource.h"

#include "app/ReportedCall.h"
#include "platform/engine/Log.h"

namespace vantrel::sdk {

using engine::Log;
using vendor::AdAgent;

// Connects the scripts with the advertising agent. InitSDK stores the script table, subscribes the
// handlers and requests the first interstitial; the Show methods then ask the agent to show an ad,
// and its notifications come back through the event methods. Those update two static flags and
// report outcomes by calling functions of the table by name. All state is static, so there is one
// table and one set of flags for the whole program.
lua::LuaTable CIronSource::m_LuaTable;
// Guards against repeated load requests. It is also true while a load is merely under way, so it
// does not prove that an ad is ready; isInterstitialReady() answers that.
bool CIronSource::m_IsLoadIAdSuccess = false;
// Tells whether the current rewarded video has earned its reward; the closed event turns it into
// the result for the script.
bool CIronSource::m_IsPlaySuccess = false;

namespace {

// These three values are the argument of the script function showADResult, so scripts depend on
// the numbers.
constexpr std::int32_t kRewarded = 1;
constexpr std::int32_t kNotRewarded = 2;
constexpr std::int32_t kNoVideo = 3;

// Failures are written at information level. For example, ("interstitial load failed", 7, "no
// fill") logs "Pelko: IronSource interstitial load failed, code 7: no fill".
void LogError(const char* event, std::int32_t code, const std::string& description) {
    Log::Info(std::string("Pelko: IronSource ") + event + ", code " + std::to_string(code) + ": " +
              description);
}

// Builds the full set of handlers for one subscription. Events with matching parameters are bound
// directly; the lambdas unpack the agent's error and placement objects into the plain values that
// the event methods take.
vendor::AdNotifications Handlers() {
    using vendor::AdError;
    using vendor::AdPlacement;
    vendor::AdNotifications n;
    n.interstitialReady = &CIronSource::InterstitialAdReadyEvent;
    n.interstitialLoadFailed = [](const AdError& e) {
        CIronSource::InterstitialAdLoadFailedEvent(e.code, e.description);
    };
    n.interstitialShowSucceeded = &CIronSource::InterstitialAdShowSucceededEvent;
    n.interstitialShowFailed = [](const AdError& e) {
        CIronSource::InterstitialAdShowFailedEvent(e.code, e.description);
    };
    n.interstitialClicked = &CIronSource::InterstitialAdClickedEvent;
    n.interstitialOpened = &CIronSource::InterstitialAdOpenedEvent;
    n.interstitialClosed = &CIronSource::InterstitialAdClosedEvent;
    n.rewardedVideoOpened = &CIronSource::RewardedVideoAdOpenedEvent;
    n.rewardedVideoClicked = [](const AdPlacement& p) {
        CIronSource::RewardedVideoAdClickedEvent(p.placementName);
    };
    n.rewardedVideoClosed = &CIronSource::RewardedVideoAdClosedEvent;
    n.rewardedVideoAvailabilityChanged = &CIronSource::RewardedVideoAvailabilityChangedEvent;
    n.rewardedVideoStarted = &CIronSource::RewardedVideoAdStartedEvent;
    n.rewardedVideoEnded = &CIronSource::RewardedVideoAdEndedEvent;
    n.rewardedVideoRewarded = [](const AdPlacement& p) {
        CIronSource::RewardedVideoAdRewardedEvent(p.placementName);
    };
    n.rewardedVideoShowFailed = [](const AdError& e) {
        CIronSource::RewardedVideoAdShowFailedEvent(e.code, e.description);
    };
    return n;
}

}  // namespace

void CIronSource::InitSDK(const lua::LuaTable& luaTable) {
    // An empty table leaves the stored one in place, so a repeated InitSDK without a table does
    // not cut off the script's callbacks.
    if (luaTable) {
        m_LuaTable = luaTable;
    }
    // One subscription however often InitSDK runs, so that no notification is handled twice.
    AdAgent::Subscribe(Handlers());
    AdAgent::loadInterstitial();
}

void CIronSource::ShowInterstitialAd() {
    // Without a table there is nobody to report to, so no ad is shown or loaded.
    if (!m_LuaTable) {
        return;
    }
    Log::Info("显示插屏广告");
    if (AdAgent::isInterstitialReady()) {
        Log::Info("插屏广告已存在 显示插屏广告！");
        app::CallTableReported(m_LuaTable, "showInterstitialAdSuccess");
        AdAgent::showInterstitial();
        return;
    }
    Log::Info("Pelko: IronSource interstitial not ready");
    Log::Info("插屏广告还没准备好");
    // Asks for at most one load while none has failed. The first call with the flag false sets it
    // and loads; further calls during that load find it true and do nothing. A failed load clears
    // it, and the next call asks again.
    if (!m_IsLoadIAdSuccess) {
        m_IsLoadIAdSuccess = true;
        AdAgent::loadInterstitial();
    }
}

void CIronSource::ShowRewardedVideo() {
    if (!m_LuaTable) {
        return;
    }
    Log::Info("显示激励视频");
    // Clears the outcome of the previous video, so that an old reward cannot count for this one.
    m_IsPlaySuccess = false;
    if (AdAgent::isRewardedVideoAvailable()) {
        Log::Info("激励视频已存在 显示激励视频！");
        app::CallTableReported(m_LuaTable, "numberOfVideosWatched");
        AdAgent::showRewardedVideo();
        return;
    }
    Log::Info("Pelko: IronSource rewarded video not available");
    Log::Info("激励视频还没准备好");
    // No video was started, so no closed event will follow; the script gets its answer, 3, right
    // here.
    app::CallTableReported(m_LuaTable, "showADResult", kNoVideo);
}

void CIronSource::InterstitialAdReadyEvent() {
    Log::Info("Pelko: IronSource interstitial ready");
    m_IsLoadIAdSuccess = true;
}

void CIronSource::InterstitialAdLoadFailedEvent(std::int32_t code, const std::string& description) {
    LogError("interstitial load failed", code, description);
    // Does not load again by itself: clearing the flag lets the next ShowInterstitialAd make the
    // request.
    m_IsLoadIAdSuccess = false;
}

void CIronSource::InterstitialAdShowSucceededEvent() {
    Log::Info("Pelko: IronSource interstitial show succeeded");
}

void CIronSource::InterstitialAdShowFailedEvent(std::int32_t code, const std::string& description) {
    LogError("interstitial show failed", code, description);
}

void CIronSource::InterstitialAdClickedEvent() {
    Log::Info("Pelko: IronSource interstitial clicked");
}

void CIronSource::InterstitialAdOpenedEvent() {
    Log::Info("Pelko: IronSource interstitial opened");
}

// Prepares the next interstitial as soon as one closes. The flag is set before the load, so that a
// failure reported for that load can clear it, and the script is told last, when the request has
// been made.
void CIronSource::InterstitialAdClosedEvent() {
    Log::Info("Pelko: IronSource interstitial closed");
    m_IsLoadIAdSuccess = true;
    AdAgent::loadInterstitial();
    app::CallTableReported(m_LuaTable, "onInterstitialAdClose");
}

void CIronSource::RewardedVideoAdOpenedEvent() {
    Log::Info("Pelko: IronSource rewarded video opened");
}

void CIronSource::RewardedVideoAdClickedEvent(const std::string& placementName) {
    Log::Info("Pelko: IronSource rewarded video clicked, placement " + placementName);
}

// The result is settled at the moment of closing: a reward notified since the last
// ShowRewardedVideo gives 1, otherwise the script gets 2.
void CIronSource::RewardedVideoAdClosedEvent() {
    Log::Info("Pelko: IronSource rewarded video closed");
    if (m_IsPlaySuccess) {
        Log::Info("观看激励视频广告成功，可以发放奖励");
        app::CallTableReported(m_LuaTable, "showADResult", kRewarded);
    } else {
        Log::Info("观看激励视频广告失败");
        app::CallTableReported(m_LuaTable, "showADResult", kNotRewarded);
    }
}

void CIronSource::RewardedVideoAvailabilityChangedEvent(bool available) {
    Log::Info(std::string("Pelko: IronSource rewarded video available: ") +
              (available ? "true" : "false"));
}

void CIronSource::RewardedVideoAdStartedEvent() {
    Log::Info("Pelko: IronSource rewarded video started");
}

void CIronSource::RewardedVideoAdEndedEvent() {
    Log::Info("Pelko: IronSource rewarded video ended");
}

// Only notes the reward; the script hears of it when the closed event arrives.
void CIronSource::RewardedVideoAdRewardedEvent(const std::string& placementName) {
    Log::Info("Pelko: IronSource rewarded video rewarded, placement " + placementName);
    m_IsPlaySuccess = true;
}

void CIronSource::RewardedVideoAdShowFailedEvent(std::int32_t code,
                                                 const std::string& description) {
    LogError("rewarded video show failed", code, description);
    m_IsPlaySuccess = false;
}

}  // namespace vantrel::sdk
