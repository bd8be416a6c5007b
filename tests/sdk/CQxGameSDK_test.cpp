// Login and payment in both modes: results reported to the table, log texts and the calls
// that reach the channel SDK and the host activity.
#include "sdk/CQxGameSDK.h"

#include "SdkFixture.h"
#include "platform/engine/Application.h"

namespace vantrel::test {
namespace {

using Calls = std::vector<std::string>;

// Exercises login, payment and exit in the two modes chosen by the second argument of InitSDK:
// false is store mode, which talks to the host activity through Java calls, and true is channel
// mode, which talks to a package object on the vendor desk. Channel answers wait until
// vendor::Pump delivers them, and then reach the script table. Table, package object, mode flag
// and uid are static, so they are reset around each test, and the desk must be configured before
// the calls whose answers it sets.
class CQxGameSDKTest : public SdkTest {
  protected:
    void ResetStatics() override {
        sdk::CQxGameSDK::m_LuaTable.Reset();
        sdk::CQxGameSDK::qxGameSDKAPI.reset();
        // True is the start-up value, which lets a test see whether InitSDK(..., false) stored the
        // mode.
        sdk::CQxGameSDK::m_SDKFlag = true;
        sdk::CQxGameSDK::m_Uid.clear();
    }
    /// Channel SDK mode, initialised and answered.
    void InitChannel() {
        sdk::CQxGameSDK::InitSDK(table, true);
        vendor::Pump();
        // Taking the calls here also empties the record, so tests start with no init result in it.
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(TakeCalls(), Calls{"initSDKResult true"});
        native::Journal::Shared().Clear();
        log.Clear();
    }
    // Delivers the login answer and drops its loginResult, for tests that only need the uid to be
    // set.
    void Login() {
        sdk::CQxGameSDK::Login();
        vendor::Pump();
        TakeCalls();
    }
};

TEST_F(CQxGameSDKTest, StoreModeAnswersAtOnceAndUsesTheActivity) {
    sdk::CQxGameSDK::InitSDK(table, false);
    sdk::CQxGameSDK::Login();
    sdk::CQxGameSDK::GetProductListInfo("gem_1,gem_2");
    sdk::CQxGameSDK::Pay("gem_1", "order-9");
    sdk::CQxGameSDK::ExitGame();
    sdk::CQxGameSDK::ReportGameData("3", "0", false);
    sdk::CQxGameSDK::ShowRatingDialog();
    // The recorder joins its parts with spaces, so the space at the end of "loginResult true "
    // stands for an empty uid argument.
    EXPECT_EQ(TakeCalls(), (Calls{"initSDKResult true", "loginResult true "}));
    // Pay hands the activity the product id alone; "order-9" is not passed on. The exit, report
    // and rating calls leave no trace in this mode.
    EXPECT_EQ(JavaCalls(), (Calls{"QxGameAddTransactionObserver",
                                  "QxGameGetProductListInfo(gem_1,gem_2)", "QxGamePay(gem_1)"}));
    EXPECT_TRUE(VendorCalls().empty());
    // With nothing waiting on the desk, the results above cannot depend on a later Pump.
    EXPECT_EQ(vendor::PendingDeliveries(), 0U);
}

TEST_F(CQxGameSDKTest, StoreMessagesPassTheirTextOn) {
    sdk::CQxGameSDK::InitSDK(table, false);
    TakeCalls();
    // The component was not initialised itself: it reaches the table through the statics that
    // InitSDK filled.
    sdk::CQxGameSDK component;
    for (const auto& [method, arg] :
         std::vector<std::pair<const char*, const char*>>{{"GetProductListInfoResult", "list"},
                                                          {"PayResult", "receipt"},
                                                          {"GetRestorePurchaseResult", "restored"},
                                                          {"GameSaveData", "ignored"}}) {
        EXPECT_TRUE(component.ReceiveMessage(method, arg)) << method;
    }
    // An unknown method name gives false and calls nothing in the table.
    EXPECT_FALSE(component.ReceiveMessage("Unknown", ""));
    EXPECT_EQ(TakeCalls(), (Calls{"productListInfoResult list", "payResult receipt",
                                  "getRestorePurchaseResult restored", "gameSaveData"}));
}

TEST_F(CQxGameSDKTest, InitWithoutTableDoesNothingAtAll) {
    sdk::CQxGameSDK::InitSDK(lua::LuaTable(), false);
    // The flag is still true although false was passed, so InitSDK gave up before storing the
    // mode.
    EXPECT_TRUE(sdk::CQxGameSDK::m_SDKFlag);
    EXPECT_FALSE(sdk::CQxGameSDK::m_LuaTable);
    sdk::CQxGameSDK::Login();
    sdk::CQxGameSDK::Pay("gem_1", "o");
    sdk::CQxGameSDK component;
    component.ReceiveMessage("PayResult", "r");
    EXPECT_TRUE(VendorCalls().empty());
    EXPECT_TRUE(JavaCalls().empty());
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(CQxGameSDKTest, ChannelInitSetsUpThePackageAndAsksForTheAdvertisingId) {
    sdk::CQxGameSDK::InitSDK(table, true);
    EXPECT_EQ(VendorCalls(),
              (Calls{"channel.new", "channel.initGame", "channel.setSessionInvalidListener"}));
    // Entry 1 is channel.initGame. Its first two arguments are masked in the journal.
    EXPECT_EQ(Journal("vendor")[1]["args"],
              Json::parse(R"(["<hidden>","<hidden>","PORTRAIT","ONLINE","RELEASE"])"));
    EXPECT_TRUE(TakeCalls().empty());  // the answer comes on a later frame
    vendor::Pump();
    EXPECT_EQ(TakeCalls(), Calls{"initSDKResult true"});
    // The advertising id is requested once the init answer is a success; the failure test below
    // expects no Java call.
    EXPECT_EQ(JavaCalls(), Calls{"InitOAID"});
    EXPECT_TRUE(log.Has("[info] ----QXGameSDKAPIInitGameonResponse : QXPublishInitGameSuccess"));
    EXPECT_TRUE(log.Has("[info] ----InitGame success"));
}

TEST_F(CQxGameSDKTest, ChannelInitFailureReportsFalse) {
    vendor::Configure(R"({"channel": {"initStatus": 10}})");
    sdk::CQxGameSDK::InitSDK(table, true);
    vendor::Pump();
    EXPECT_EQ(TakeCalls(), Calls{"initSDKResult false"});
    EXPECT_TRUE(log.Has("[info] ----InitGame failed"));
    EXPECT_TRUE(JavaCalls().empty());
}

TEST_F(CQxGameSDKTest, LoginFailuresKeepTheUidAndTheTokenIsNeverLogged) {
    // The three logins take these answers in turn: 10004 is a success, -20 a cancel and 10001 a
    // failure.
    vendor::Configure(R"({"channel": {"login": [10004, -20, 10001], "uid": "u-77",
                                      "accessToken": "tok-secret"}})");
    InitChannel();
    sdk::CQxGameSDK::Login();
    vendor::Pump();
    sdk::CQxGameSDK::Login();
    vendor::Pump();
    sdk::CQxGameSDK::Login();
    vendor::Pump();
    // A failed login passes an empty uid to the table, hence the trailing space, while the stored
    // uid stays "u-77".
    EXPECT_EQ(TakeCalls(),
              (Calls{"loginResult true u-77", "loginResult false ", "loginResult false "}));
    EXPECT_EQ(sdk::CQxGameSDK::GetSdkUid(), "u-77");
    EXPECT_TRUE(log.Has("[info] ----Login success => u-77"));
    EXPECT_TRUE(log.Has("[info] ----QXGameSDKAPILoginonResponse : QXPublishLoginCancel"));
    EXPECT_TRUE(log.Has("[info] ----Login Cancle"));
    EXPECT_TRUE(log.Has("[info] ----Login Failed"));
    EXPECT_FALSE(log.Contains("tok-secret"));
    EXPECT_FALSE(log.Contains(sdk::CQxGameSDK::appKey));
}

TEST_F(CQxGameSDKTest, PayOutcomes) {
    // One pay answer and its effects: the log text, whether a lost-order query must follow, and
    // the result given to the table.
    struct Case {
        int status;
        const char* text;
        bool recovers;
        const char* result;
    };
    // Only 20004 reports true. For 20003 and 20000 the outcome is still open, so the table gets
    // false for now and DealLostOrder is started as well.
    const Case cases[] = {
        {20001, "----Pay Failed", false, "payResult false"},
        {20002, "----Pay Cancel", false, "payResult false"},
        {20003, "----Pay Submit Order", true, "payResult false"},
        {20004, "----Pay success", false, "payResult true"},
        {20000, "----Pay Result Unknown", true, "payResult false"},
    };
    for (const Case& c : cases) {
        // For the first case the pieces join to {"channel": {"pay": 20001}}.
        vendor::Configure(R"({"channel": {"pay": )" + std::to_string(c.status) + "}}");
        // Drops the package object and table of the previous case, so InitChannel starts over
        // under the new config.
        ResetStatics();
        InitChannel();
        sdk::CQxGameSDK::Pay("gem_1", "order-9");
        EXPECT_TRUE(log.Has("[error] Pelko payInfo : gem_1,order-9"));
        vendor::Pump();
        EXPECT_TRUE(log.Has("[info] " + std::string(c.text))) << c.status;
        EXPECT_EQ(TakeCalls(), Calls{c.result}) << c.status;
        const Calls calls = VendorCalls();
        // Comparing two booleans checks both directions: the query must come last when expected
        // and must not when it is not.
        EXPECT_EQ(calls.back() == "channel.DealLostOrder", c.recovers) << c.status;
    }
}

TEST_F(CQxGameSDKTest, SubmittedOrderIsRecoveredByTheLostOrderAnswer) {
    // The submitted payment leads to a lost-order query answered with 20004; 20001 and 20000 are
    // left for the two direct queries further down.
    vendor::Configure(R"({"channel": {"pay": 20003, "lostOrder": [20004, 20001, 20000],
                                      "uid": "u-1"}})");
    InitChannel();
    Login();
    sdk::CQxGameSDK::Pay("gem_1", "order-9");
    // The second argument of Pay becomes the order serial and the first the product id. The role
    // id is the uid stored by Login, which is why the login comes first.
    EXPECT_EQ(Journal("vendor").back()["args"],
              Json::parse(R"([{"cooperatorOrderSerial":"order-9","productId":"gem_1"},
                              {"GameRoleId":"u-1"}])"));
    // This Pump delivers 20003, which reports false and sends the query; the next one delivers the
    // query's answer. One purchase can therefore give the table false and then true.
    vendor::Pump();
    EXPECT_EQ(TakeCalls(), Calls{"payResult false"});
    vendor::Pump();
    EXPECT_EQ(TakeCalls(), Calls{"payResult true"});
    // The lost-order texts carry no-break spaces where the channel's own texts have them.
    EXPECT_TRUE(
        log.Has("[info] ----QXGameSDKAPIDealLostOrderonResponse\u00a0:\u00a0"
                "QXPublishPaySuccess"));
    EXPECT_TRUE(log.Has("[info] ----DealLostOrder\u00a0success => gem_1 order-9"));
    sdk::CQxGameSDK::qxGameSDKAPI->DealLostOrder();
    sdk::CQxGameSDK::qxGameSDKAPI->DealLostOrder();
    vendor::Pump();
    // Failed and unknown look the same to the table; only the log texts tell them apart.
    EXPECT_EQ(TakeCalls(), (Calls{"payResult false", "payResult false"}));
    EXPECT_TRUE(log.Has("[info] ----DealLostOrder\u00a0Failed => gem_1 order-9"));
    EXPECT_TRUE(log.Has("[info] ----DealLostOrder\u00a0Result\u00a0Unknown => gem_1 order-9"));
}

TEST_F(CQxGameSDKTest, ReportGameDataSendsTheUidAsRegionRoleAndName) {
    vendor::Configure(R"({"channel": {"uid": "u-5"}})");
    InitChannel();
    Login();
    sdk::CQxGameSDK::ReportGameData("12", "3", true);
    const Json report = Journal("vendor").back();
    EXPECT_EQ(report["call"], "reportGameData");
    // "12" becomes the level and "3" the vip value, and the uid fills region id, role id and role
    // name alike.
    EXPECT_EQ(report["args"], Json::parse(R"([{"game_region":"QxGame","game_region_id":"u-5",
        "game_role_id":"u-5","game_role_level":"12","game_role_name":"u-5","game_vip":"3"}, true])"));
}

TEST_F(CQxGameSDKTest, ExitAndInvalidSessionLogOutAndTheExitAnswerQuits) {
    vendor::Configure(R"({"channel": {"sessionInvalid": true, "exitResponse": [false]}})");
    InitChannel();
    Login();  // the session ends one frame later
    // The Pump inside Login delivered the login answer; this second one delivers the end of the
    // session, which logs out and calls exitGame.
    vendor::Pump();
    EXPECT_EQ(TakeCalls(), Calls{"logout"});
    EXPECT_TRUE(log.Has("[info] ----QXGameSDKAPIAndroidSessionInvalidonResponse\u00a0:\u00a0"));
    EXPECT_EQ(VendorCalls().back(), "channel.exitGame");
    sdk::CQxGameSDK::ExitGame();
    // ExitGame reports the logout at once, but the application is asked to quit only when the exit
    // answer is delivered.
    EXPECT_EQ(TakeCalls(), Calls{"logout"});
    EXPECT_FALSE(engine::Application::quitRequested());
    vendor::Pump();
    EXPECT_TRUE(log.Has("[info] ----QXGameSDKAPIAndroidExitGameonResponse\u00a0:\u00a0"));
    EXPECT_TRUE(engine::Application::quitRequested());
    // No uid is configured, so this is the desk's own default. Neither logout nor exit clears the
    // stored uid.
    EXPECT_EQ(sdk::CQxGameSDK::GetSdkUid(), "desktop-uid");
}

TEST_F(CQxGameSDKTest, ChannelModeAnswersTheProductListAtOnceAndPassesTheAdvertisingId) {
    InitChannel();
    sdk::CQxGameSDK::GetProductListInfo("gem_1");
    sdk::CQxGameSDK::GetRestorePurchase();
    sdk::CQxGameSDK::RestoreFinishTransaction();
    sdk::CQxGameSDK component;
    component.ReceiveMessage("SetOAID", "oaid-3");
    // The list result carries no argument in this mode and needs no Pump.
    EXPECT_EQ(TakeCalls(), Calls{"productListInfoResult"});
    // Both restore calls go to the activity even in channel mode.
    EXPECT_EQ(JavaCalls(), (Calls{"QxGameGetRestorePurchase", "QxGameRestoreFinishTransaction"}));
    EXPECT_TRUE(log.Has("[info] Pelko : setOaid"));
    // The "SetOAID" message ends as a call on the package object, with the id as its one argument.
    EXPECT_EQ(Journal("vendor").back()["args"], Json::parse(R"(["oaid-3"])"));
}

TEST_F(CQxGameSDKTest, AdvertisingIdWithoutPackageObjectIsOnlyLogged) {
    // InitSDK has not run and the fixture reset the package object, so there is nothing to pass
    // the id to.
    sdk::CQxGameSDK::SetOAID("oaid-1");
    EXPECT_TRUE(log.Has("[info] Pelko : setOaid"));
    EXPECT_TRUE(VendorCalls().empty());
}

}  // namespace
}  // namespace vantrel::test
