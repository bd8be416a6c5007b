// The analytics facades: packed native arguments, package calls and the one-time start.
#include "SdkFixture.h"
#include "app/AppConst.h"
#include "sdk/CAppsFlyer.h"
#include "sdk/CAppsFlyerSDK.h"
#include "sdk/CFaceBookSDK.h"
#include "sdk/CFireBase.h"
#include "sdk/CGameAnalyticsSDK.h"
#include "sdk/CThinkingAnalyticsSDK.h"
#include "sdk/CUMengSDK.h"

namespace vantrel::test {
namespace {

using Calls = std::vector<std::string>;

// Drives the static analytics facades and reads back what they leave in the shared journal: Java
// calls from the facades that go through the host activity, vendor calls from those that use
// package objects. Most checks compare a whole call list, so an extra, missing or reordered call
// fails the test. Static facade state is not reset by this fixture, so a test that depends on a
// start flag sets it itself.
class AnalyticsTest : public SdkTest {};

TEST_F(AnalyticsTest, NativeFacadesPackTheirArguments) {
    sdk::CUMengSDK::InitSDK();
    sdk::CAppsFlyerSDK::InitSDK();
    sdk::CFireBase::InitSDK();
    // Starting these three facades makes no Java call, so the list compared below holds the event
    // calls alone.
    EXPECT_TRUE(JavaCalls().empty());
    sdk::CUMengSDK::CustomEvent("dot_158");
    sdk::CUMengSDK::CustomEventAndString("a", "b");
    sdk::CUMengSDK::CustomEventAndNumber("n", 2.5F);
    sdk::CUMengSDK::SetUserLevelId(12);
    sdk::CAppsFlyerSDK::Purchase("9.99");
    sdk::CAppsFlyerSDK::Retention_24h();
    sdk::CFireBase::SendEvent("level", 7);
    sdk::CFireBase::SendEvent("shop", "open");
    sdk::CFaceBookSDK::CustomEvent("fb");
    // JavaCalls writes "method(arg)" and leaves the brackets out for a null argument, as with
    // AFRetention_24h. Two arguments arrive as one comma-joined string. The FBSendEvent lines come
    // from CFireBase, while CFaceBookSDK is the source of fbCustomEvent.
    EXPECT_EQ(JavaCalls(),
              (Calls{"UmCustomEvent(dot_158)", "UmCustomEvent2(a,b)", "UmCustomEvent2(n,2.5)",
                     "UmSetUserLevel(12)", "AFPurchase(9.99)", "AFRetention_24h",
                     "FBSendEvent(level,7)", "FBSendEvent(shop,open)", "fbCustomEvent(fb)"}));
    for (const Json& call : Journal("java-call")) {
        EXPECT_EQ(call["class"], app::AppConst::NativeActivity) << call.dump();
    }
}

TEST_F(AnalyticsTest, EventNumbersAreWrittenInFullDecimal) {
    // Whole values carry no decimal point, 0.1F keeps its short form, and large values are never
    // put in exponent form: the float nearest to 1e20 is exactly 100000002004087734272.
    for (const auto& [value, text] :
         std::vector<std::pair<float, std::string>>{{1234567.0F, "1234567"},
                                                    {3.0F, "3"},
                                                    {-0.25F, "-0.25"},
                                                    {0.1F, "0.1"},
                                                    {16777216.0F, "16777216"},
                                                    {1e20F, "100000002004087734272"}}) {
        // Each round compares the whole list, so the call of the previous value has to go first.
        native::Journal::Shared().Clear();
        sdk::CUMengSDK::CustomEventAndNumber("n", value);
        EXPECT_EQ(JavaCalls(), Calls{"UmCustomEvent2(n," + text + ")"});
    }
}

TEST_F(AnalyticsTest, AttributionIdComesFromTheActivity) {
    native::JavaSide::Instance().Configure(
        R"({"java": {"methods": {"*.AFGetAppsFlyerId": {"returns": "af-1"}}}})");
    EXPECT_EQ(sdk::CAppsFlyerSDK::GetAppsFlyerId(), "af-1");
}

TEST_F(AnalyticsTest, ResourceEventsReorderTheirArgumentsAndMapTheFlow) {
    sdk::CGameAnalyticsSDK::NewResourceEvent(false, "gold", "sword", 5);
    sdk::CGameAnalyticsSDK::NewResourceEvent(true, "gem", "chest", 1.5F);
    const std::vector<Json> calls = Journal("vendor");
    ASSERT_EQ(calls.size(), 2U);
    // The flag comes first as "Sink" for false and "Source" for true, then currency and amount,
    // and the item name fills both last places.
    EXPECT_EQ(calls[0]["args"], Json::parse(R"(["Sink", "gold", 5.0, "sword", "sword"])"));
    EXPECT_EQ(calls[1]["args"], Json::parse(R"(["Source", "gem", 1.5, "chest", "chest"])"));
}

TEST_F(AnalyticsTest, ThinkingAnalyticsStartsOnceAndAppsFlyerTakesItsDistinctId) {
    vendor::Configure(R"({"thinkingAnalytics": {"deviceId": "dev-3"}})");
    // The flag is static and outlives a test, so it is cleared to make the first InitSDK a real
    // start; the second must then add no calls.
    sdk::CThinkingAnalyticsSDK::initSDKFlag = false;
    sdk::CThinkingAnalyticsSDK::InitSDK();
    sdk::CThinkingAnalyticsSDK::InitSDK();
    sdk::CThinkingAnalyticsSDK::CustomEventAndDictionary("login", {{"step", std::int64_t{2}}});
    sdk::CAppsFlyer::InitSDK();
    EXPECT_EQ(VendorCalls(),
              (Calls{"thinkingAnalytics.GetDeviceId", "thinkingAnalytics.Identify",
                     "thinkingAnalytics.EnableAutoTrack", "thinkingAnalytics.Track",
                     "thinkingAnalytics.GetDistinctId", "appsFlyer.setCustomerUserId",
                     "channelGlue.new", "channelGlue.appsFlyerstart"}));
    const std::vector<Json> calls = Journal("vendor");
    // Indexes follow the list above: 2 is EnableAutoTrack, 3 is Track, 5 is setCustomerUserId, 6
    // is channelGlue.new. The configured device id "dev-3" turns up at 5, fetched through
    // GetDistinctId.
    EXPECT_EQ(calls[2]["args"][0], 51);
    EXPECT_EQ(calls[3]["args"], Json::parse(R"(["login", {"step": 2}, ""])"));
    EXPECT_EQ(calls[5]["args"], Json::parse(R"(["dev-3"])"));
    EXPECT_EQ(calls[6]["args"], Json::array({app::AppConst::NativeActivity, 10, 10, 400, 500}));
}

}  // namespace
}  // namespace vantrel::test
