// The desk: configuration checks, scripted answers, journal lines and later-frame delivery.
#include "platform/vendor/VendorDesk.h"

#include <stdexcept>

#include "VendorFixture.h"
#include "platform/vendor/QXGameSDKAPI.h"

namespace vantrel::vendor::test {
namespace {

// Exercises the desk's rules mostly through the channel object, since its requests draw on the
// configuration, the journal and the delivery queue alike. A configuration is checked when it is
// set, answers are drawn from it as requests come in, and Pump hands them to the callbacks.
class VendorDeskTest : public VendorTest {};

TEST_F(VendorDeskTest, RejectsMalformedOrMisspelledConfigurations) {
    const char* const bad[] = {
        "{",                                          // not JSON
        "8e448",                                      // a number beyond a double
        "[]",                                         // not an object
        R"({"chanel": {}})",                          // unknown section
        R"({"channel": 3})",                          // section not an object
        R"({"channel": {"logn": 10004}})",            // unknown key
        R"({"channel": {"login": "10004"}})",         // wrong kind
        R"({"channel": {"pay": [20004, true]}})",     // wrong kind inside a list
        R"({"ads": {"rewardedVideoShow": "skip"}})",  // not one of the choices
    };
    for (const char* config : bad) {
        // Prints the configuration on failure, as the entries share this one check.
        EXPECT_THROW(Configure(config), std::invalid_argument) << config;
    }
    // The accepted counterpart: lists of numbers and of choices, a plain string, and a section
    // with nothing in it.
    EXPECT_NO_THROW(Configure(R"({"channel": {"pay": [20003, 20001], "uid": "u7"},
                                  "ads": {"rewardedVideoShow": ["fail", "reward"]},
                                  "appsFlyer": {}})"));
}

TEST_F(VendorDeskTest, ListsAnswerOnceEachThenFallBackAndSingleValuesAnswerAlways) {
    // Login is a list and uid a single value: the logins give cancel, fail, then success by
    // default, while the uid stays the same throughout.
    Configure(R"({"channel": {"login": [-20, 10001], "uid": "player-9"}})");
    std::vector<std::pair<QXPublishLoginStatus, std::string>> seen;
    QXGameSDKAPI api;
    api.SetLoginResponse([&](QXPublishLoginStatus status, const std::string& uid,
                             const std::string&,
                             const std::string&) { seen.emplace_back(status, uid); });
    for (int i = 0; i < 4; ++i) {
        api.Login();
        // One Pump per login, so each answer arrives before the next request is made.
        Pump();
    }
    using S = QXPublishLoginStatus;
    // The uid is passed on with a success only; the two failed logins carry an empty one.
    const std::vector<std::pair<S, std::string>> expected = {
        {S::QXPublishLoginCancel, ""},
        {S::QXPublishLoginFail, ""},
        {S::QXPublishLoginSuccess, "player-9"},
        {S::QXPublishLoginSuccess, "player-9"}};
    EXPECT_EQ(seen, expected);
}

TEST_F(VendorDeskTest, ResponsesWaitForThePumpAndFollowUpsForTheNextOne) {
    Configure(R"({"channel": {"sessionInvalid": true}})");
    std::vector<std::string> events;
    QXGameSDKAPI api;
    api.SetLoginResponse([&](auto, auto&, auto&, auto&) { events.emplace_back("login"); });
    api.SetSessionInvalidResponse([&] { events.emplace_back("invalid"); });
    api.setSessionInvalidListener();
    api.Login();
    // No callback runs inside the request itself, so callers can rely on Login returning first.
    EXPECT_TRUE(events.empty());
    Pump();
    // The session notice is not part of this Pump, although its listener was set before the login.
    EXPECT_EQ(events, std::vector<std::string>{"login"});
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"login", "invalid"}));
    // The notice is given once; nothing further is queued behind it.
    EXPECT_EQ(PendingDeliveries(), 0U);
}

TEST_F(VendorDeskTest, ConfigureDropsPendingDeliveries) {
    QXGameSDKAPI api;
    bool answered = false;
    api.SetInitGameResponse([&](auto) { answered = true; });
    api.initGame(1, "k", "PORTRAIT", "ONLINE", "RELEASE");
    // The object and its callback are both still there, so the missing answer can only come from
    // the emptied queue. The fixture's SetUp and TearDown use the same call, which keeps answers
    // from reaching the next test.
    Configure("");
    Pump();
    EXPECT_FALSE(answered);
}

TEST_F(VendorDeskTest, JournalLineHasTheCallShape) {
    QXGameSDKAPI api;
    api.setOAID("oaid-1");
    const std::vector<Json> journal = Journal();
    ASSERT_EQ(journal.size(), 2U);
    // Compares the whole object, so an added or renamed key fails as well as a wrong value.
    EXPECT_EQ(journal[1], Json::parse(R"({"type":"vendor","sdk":"channel","call":"setOAID",
                                          "args":["oaid-1"]})"));
}

}  // namespace
}  // namespace vantrel::vendor::test
