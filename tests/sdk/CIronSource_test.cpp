// Advertising: rewarded video results, the interstitial load guard and calls before InitSDK.
#include "sdk/CIronSource.h"

#include <algorithm>

#include "SdkFixture.h"

namespace vantrel::test {
namespace {

using Calls = std::vector<std::string>;

// Runs the advertising facade against a vendor desk whose answers come from a JSON config. A show
// call goes to the desk, vendor::Pump delivers the waiting answers, and the facade reports them to
// the script table, where TakeCalls reads them. The facade keeps its table and flags in statics,
// so they are reset around each test, and a test must call Init before it expects any show to
// work.
class CIronSourceTest : public SdkTest {
  protected:
    void ResetStatics() override {
        sdk::CIronSource::m_LuaTable.Reset();
        sdk::CIronSource::m_IsLoadIAdSuccess = false;
        sdk::CIronSource::m_IsPlaySuccess = false;
    }
    void Init(const char* config) {
        // The config has to be in place before InitSDK, which starts the first load. The journal
        // is cleared last, so VendorCalls and Loads see only what the test itself causes.
        vendor::Configure(config);
        sdk::CIronSource::InitSDK(table);
        vendor::Pump();  // the first interstitial load answers
        native::Journal::Shared().Clear();
    }
    static long Loads() {
        const Calls calls = VendorCalls();
        return std::count(calls.begin(), calls.end(), "ads.loadInterstitial");
    }
};

TEST_F(CIronSourceTest, RewardedVideoResults) {
    // Result 3 means no video was available, and then numberOfVideosWatched is not called. Result
    // 1 needs a reward before the video closes; no reward, a failed show and a reward after the
    // close all give 2.
    const std::pair<const char*, Calls> cases[] = {
        {R"({"ads": {"rewardedVideoAvailable": false}})", {"showADResult 3"}},
        {R"({"ads": {"rewardedVideoShow": "reward"}})",
         {"numberOfVideosWatched", "showADResult 1"}},
        {R"({"ads": {"rewardedVideoShow": "noReward"}})",
         {"numberOfVideosWatched", "showADResult 2"}},
        {R"({"ads": {"rewardedVideoShow": "fail"}})", {"numberOfVideosWatched", "showADResult 2"}},
        {R"({"ads": {"rewardedVideoShow": "rewardAfterClose"}})",
         {"numberOfVideosWatched", "showADResult 2"}},
    };
    for (const auto& [config, expected] : cases) {
        // The statics are reset so that a success flag left by the "reward" case cannot colour the
        // next one, and the table is handed over anew.
        ResetStatics();
        Init(config);
        sdk::CIronSource::ShowRewardedVideo();
        vendor::Pump();
        EXPECT_EQ(TakeCalls(), expected) << config;
    }
    EXPECT_TRUE(log.Has("[info] 激励视频还没准备好"));
    EXPECT_TRUE(log.Has("[info] 观看激励视频广告成功，可以发放奖励"));
    EXPECT_TRUE(log.Has("[info] 观看激励视频广告失败"));
}

TEST_F(CIronSourceTest, NoVideoShowsNothing) {
    Init(R"({"ads": {"rewardedVideoAvailable": false}})");
    sdk::CIronSource::ShowRewardedVideo();
    EXPECT_EQ(VendorCalls(), Calls{"ads.isRewardedVideoAvailable"});
}

TEST_F(CIronSourceTest, EachShowClearsTheRewardOfTheLastVideo) {
    // A list answers one show after the other: the first video is rewarded and the second fails.
    // If the reward flag stayed set, the second result would be 1 again.
    Init(R"({"ads": {"rewardedVideoShow": ["reward", "fail"]}})");
    sdk::CIronSource::ShowRewardedVideo();
    vendor::Pump();
    sdk::CIronSource::ShowRewardedVideo();
    vendor::Pump();
    EXPECT_EQ(TakeCalls(), (Calls{"numberOfVideosWatched", "showADResult 1",
                                  "numberOfVideosWatched", "showADResult 2"}));
}

TEST_F(CIronSourceTest, AfterAFailedLoadTwoShowsStartOneLoad) {
    // The first "fail" is used up by the load inside Init, the second by the load that the first
    // show starts.
    Init(R"({"ads": {"interstitialLoad": ["fail", "fail"]}})");
    EXPECT_FALSE(sdk::CIronSource::m_IsLoadIAdSuccess);
    sdk::CIronSource::ShowInterstitialAd();
    sdk::CIronSource::ShowInterstitialAd();
    // The first show finds no ad and starts a load; the second finds that load still under way and
    // starts none.
    EXPECT_EQ(Loads(), 1);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(log.Has("[info] 插屏广告还没准备好"));
    vendor::Pump();  // that load fails too: the guard is cleared again
    sdk::CIronSource::ShowInterstitialAd();
    // The journal was not cleared in between, so 2 is the earlier load plus one new one.
    EXPECT_EQ(Loads(), 2);
}

TEST_F(CIronSourceTest, ShowingAndClosingAnInterstitialLoadsTheNext) {
    Init("");
    sdk::CIronSource::ShowInterstitialAd();
    EXPECT_TRUE(log.Has("[info] 插屏广告已存在 显示插屏广告！"));
    // Success is reported within the show call, before any Pump; the close arrives with the Pump
    // and starts the next load.
    EXPECT_EQ(TakeCalls(), Calls{"showInterstitialAdSuccess"});
    vendor::Pump();
    EXPECT_EQ(TakeCalls(), Calls{"onInterstitialAdClose"});
    EXPECT_EQ(VendorCalls(),
              (Calls{"ads.isInterstitialReady", "ads.showInterstitial", "ads.loadInterstitial"}));
    EXPECT_TRUE(sdk::CIronSource::m_IsLoadIAdSuccess);
}

TEST_F(CIronSourceTest, ShowsBeforeInitSDKDoNothing) {
    sdk::CIronSource::ShowInterstitialAd();
    sdk::CIronSource::ShowRewardedVideo();
    EXPECT_TRUE(VendorCalls().empty());
    // This word is part of the text logged when an interstitial is shown, so its absence rules
    // that path out.
    EXPECT_FALSE(log.Contains("显示"));
}

TEST_F(CIronSourceTest, SecondInitKeepsTheTableAndHandlesEachNotificationOnce) {
    Init("");
    // An empty table must not replace the first, or the results below would be lost. Handlers
    // registered twice would show up as doubled calls.
    sdk::CIronSource::InitSDK(lua::LuaTable());
    sdk::CIronSource::ShowRewardedVideo();
    vendor::Pump();
    EXPECT_EQ(TakeCalls(), (Calls{"numberOfVideosWatched", "showADResult 1"}));
}

}  // namespace
}  // namespace vantrel::test
