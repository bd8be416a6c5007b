// The advertising agent stand-in: loads, shows and the order of its notifications.
#include "platform/vendor/AdAgent.h"

#include "VendorFixture.h"

namespace vantrel::vendor::test {
namespace {

// Records what the agent reports as short strings and compares the whole sequence, so both a
// missing and an extra notification fail a test. Start sets the scripted answers and subscribes
// the recorder; the test then makes its calls, and Pump delivers the notifications into seen.
// State queries such as isInterstitialReady answer directly, without a Pump.
class AdAgentTest : public VendorTest {
  protected:
    /// Applies `config` (which drops the subscription) and subscribes the recorder again.
    void Start(const std::string& config) {
        Configure(config);
        // Lets a test call Start several times and compare each round by itself.
        seen.clear();
        AdNotifications n;
        // Builds one recorder per notification. The name is a pointer to a literal, so it outlives
        // the subscription; the captured fixture does too, since TearDown configures again and so
        // drops the subscription.
        const auto note = [this](const char* name) {
            return [this, name] { seen.emplace_back(name); };
        };
        const auto noteError = [this](const char* name) {
            return [this, name](const AdError& e) {
                // The code becomes part of the entry, as in "loadFailed:509", so the comparison
                // covers it as well.
                seen.push_back(std::string(name) + ":" + std::to_string(e.code));
            };
        };
        const auto notePlacement = [this](const char* name) {
            return [this, name](const AdPlacement&) { seen.emplace_back(name); };
        };
        n.interstitialReady = note("ready");
        n.interstitialLoadFailed = noteError("loadFailed");
        n.interstitialShowSucceeded = note("shown");
        n.interstitialShowFailed = noteError("showFailed");
        n.interstitialClicked = note("clicked");
        n.interstitialOpened = note("opened");
        n.interstitialClosed = note("closed");
        n.rewardedVideoOpened = note("vOpened");
        n.rewardedVideoClicked = notePlacement("vClicked");
        n.rewardedVideoClosed = note("vClosed");
        n.rewardedVideoAvailabilityChanged = [this](bool on) {
            // No expected list holds either entry, so a change of availability reported during a
            // test would fail it.
            seen.push_back(on ? "vOn" : "vOff");
        };
        n.rewardedVideoStarted = note("vStarted");
        n.rewardedVideoEnded = note("vEnded");
        n.rewardedVideoRewarded = notePlacement("vRewarded");
        n.rewardedVideoShowFailed = noteError("vShowFailed");
        AdAgent::Subscribe(std::move(n));
    }

    std::vector<std::string> seen;
};

using Seen = std::vector<std::string>;

TEST_F(AdAgentTest, InterstitialIsReadyOnlyAfterALoadAnswersAndUntilShown) {
    // The list holds one answer: the first load fails and the second falls back to the default,
    // which succeeds.
    Start(R"({"ads": {"interstitialLoad": ["fail"], "interstitialShow": "click"}})");
    AdAgent::showInterstitial();  // nothing loaded yet
    AdAgent::loadInterstitial();
    Pump();
    EXPECT_FALSE(AdAgent::isInterstitialReady());
    AdAgent::loadInterstitial();
    // Asking for a load is not enough; the ad becomes ready when Pump delivers the answer.
    EXPECT_FALSE(AdAgent::isInterstitialReady());
    Pump();
    EXPECT_TRUE(AdAgent::isInterstitialReady());
    AdAgent::showInterstitial();
    // Showing uses up the ad at once, before its notifications are delivered.
    EXPECT_FALSE(AdAgent::isInterstitialReady());
    Pump();
    // Nothing was cleared since Start, so this is the order over the whole test, with the early
    // show's failure first.
    EXPECT_EQ(seen, (Seen{"showFailed:1022", "loadFailed:509", "ready", "opened", "shown",
                          "clicked", "closed"}));
}

TEST_F(AdAgentTest, RewardedVideoOutcomes) {
    const std::pair<const char*, Seen> cases[] = {
        {"reward", {"vOpened", "vStarted", "vEnded", "vRewarded", "vClosed"}},
        {"noReward", {"vOpened", "vStarted", "vClosed"}},
        {"fail", {"vShowFailed:520", "vClosed"}},
        {"rewardAfterClose", {"vOpened", "vStarted", "vClosed", "vRewarded"}},
    };
    for (const auto& [show, expected] : cases) {
        // The pieces join to a full configuration, for "fail" {"ads": {"rewardedVideoShow":
        // "fail"}}.
        Start(std::string(R"({"ads": {"rewardedVideoShow": ")") + show + "\"}}");
        AdAgent::showRewardedVideo();
        EXPECT_TRUE(seen.empty());
        Pump();
        EXPECT_EQ(seen, expected) << show;
    }
}

TEST_F(AdAgentTest, AvailabilityFollowsTheConfiguredAnswers) {
    Start(R"({"ads": {"rewardedVideoAvailable": [false]}})");
    EXPECT_FALSE(AdAgent::isRewardedVideoAvailable());
    // The one listed answer is used up, so the default, true, applies.
    EXPECT_TRUE(AdAgent::isRewardedVideoAvailable());
    // The first entry comes from Start, which subscribes after SetUp cleared the journal.
    EXPECT_EQ(Calls("ads"), (std::vector<std::string>{"subscribe", "isRewardedVideoAvailable",
                                                      "isRewardedVideoAvailable"}));
}

}  // namespace
}  // namespace vantrel::vendor::test
