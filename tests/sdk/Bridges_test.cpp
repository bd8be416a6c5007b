// The rating and consent bridges.
#include "SdkFixture.h"
#include "sdk/IAppRaterBridge.h"
#include "sdk/QXUniIdfa.h"

namespace vantrel::test {
namespace {

// Checks the consent bridge by its return values and an unused callback, and the rating bridges by
// the vendor calls they do or do not make.
class BridgesTest : public SdkTest {};

TEST_F(BridgesTest, ConsentBridgeGivesItsFixedAnswersAndNeverCallsBack) {
    sdk::QXUniIdfa idfa;
    bool called = false;
    // The lambda is the only writer of the flag, so a false value at the end shows that none of
    // the three requests answered.
    idfa.QXIdfaStatusResponser = [&](std::int32_t) { called = true; };
    idfa.requestTrackingAuthorization();
    idfa.showIDFAGuide();
    idfa.openAppSettings();
    EXPECT_EQ(idfa.getAppTrackingAuthorizationStatus(), -1);
    EXPECT_TRUE(idfa.isIDFAGuideCanShow());
    EXPECT_FALSE(called);
}

TEST_F(BridgesTest, EveryRatingDialogMakesItsOwnGlueObject) {
    sdk::AppRaterBridgeAndroid bridge;
    bridge.ShowRatingDialog();
    bridge.ShowRatingDialog();
    // A second "new" before the second appsRater shows that the glue object is not kept between
    // dialogs.
    EXPECT_EQ(VendorCalls(),
              (std::vector<std::string>{"channelGlue.new", "channelGlue.appsRater",
                                        "channelGlue.new", "channelGlue.appsRater"}));
}

TEST_F(BridgesTest, DesktopEditorGetsTheSilentRatingBridge) {
    // The default platform of a run is the desktop.
    sdk::AppRaterBridge::Instance().ShowRatingDialog();
    EXPECT_NE(dynamic_cast<sdk::AppRaterBridge*>(&sdk::AppRaterBridge::Instance()), nullptr);
    EXPECT_TRUE(VendorCalls().empty());
}

}  // namespace
}  // namespace vantrel::test
