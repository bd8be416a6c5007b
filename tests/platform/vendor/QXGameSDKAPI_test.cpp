// The channel SDK stand-in: credentials kept out of the journal, pay and lost-order answers.
#include "platform/vendor/QXGameSDKAPI.h"

#include <memory>

#include "VendorFixture.h"

namespace vantrel::vendor::test {
namespace {

// Drives the channel object through its requests and checks the answers that its registered
// callbacks receive. Requests queue an answer, and Pump delivers it as long as the object still
// exists. Creating the object writes a journal line of its own, so the first request is found at
// index 1.
class ChannelTest : public VendorTest {};

TEST_F(ChannelTest, InitGameJournalHidesTheApplicationIdAndKey) {
    QXGameSDKAPI api;
    api.initGame(4815162342, "Tq7WmLr2XcVb9NpHs4DkYe6F", "PORTRAIT", "ONLINE", "RELEASE");
    const std::vector<Json> journal = Journal();
    // Searches the text of all lines together, so a credential would be found in any field, not
    // just in the arguments.
    const std::string dump = Json(journal).dump();
    EXPECT_EQ(dump.find("Tq7WmLr2XcVb9NpHs4DkYe6F"), std::string::npos);
    EXPECT_EQ(dump.find("4815162342"), std::string::npos);
    EXPECT_EQ(journal.back()["args"],
              Json::parse(R"(["<hidden>","<hidden>","PORTRAIT","ONLINE","RELEASE"])"));
}

TEST_F(ChannelTest, PayAndLostOrderAnswerWithTheOrderOfTheLastPay) {
    // One scripted answer each: the pay fails with its order, the first lost-order request fails,
    // and the second gets the default, success.
    Configure(R"({"channel": {"pay": [20003], "lostOrder": [20001]}})");
    QXGameSDKAPI api;
    std::vector<std::string> seen;
    // Makes a callback that puts its label in front, so answers from both callbacks can share one
    // list and show their order.
    const auto record = [&](const char* what) {
        return [&seen, what](QXPublishPayStatus status, const std::string& product,
                             const std::string& order) {
            seen.push_back(std::string(what) + " " + StatusName(status) + " " + product + " " +
                           order);
        };
    };
    api.SetPayResponse(record("pay"));
    api.SetDealLostOrderResponse(record("lost"));
    api.Pay({{"productId", "gem_1"}, {"cooperatorOrderSerial", "ord-5"}}, {{"GameRoleId", "u"}});
    Pump();
    api.DealLostOrder();
    // Both requests wait for the same Pump; they are answered in call order, and each takes the
    // next scripted answer.
    api.DealLostOrder();
    Pump();
    // DealLostOrder takes no arguments, so the product and order in its answers come from the Pay
    // before it.
    EXPECT_EQ(seen, (std::vector<std::string>{"pay QXPublishPayOrderFail gem_1 ord-5",
                                              "lost QXPublishPayFail gem_1 ord-5",
                                              "lost QXPublishPaySuccess gem_1 ord-5"}));
    EXPECT_EQ(Journal()[1]["args"][0]["cooperatorOrderSerial"], "ord-5");
}

TEST_F(ChannelTest, StatusNamesFallBackToTheNumber) {
    EXPECT_EQ(StatusName(QXPublishPayStatus::QXPublishPayUnkown), "QXPublishPayUnkown");
    // No enumerator has this value, so the text is the number itself.
    EXPECT_EQ(StatusName(static_cast<QXPublishPayStatus>(123)), "123");
    EXPECT_EQ(StatusName(QXPublishLoginStatus::QXPublishLoginCancel), "QXPublishLoginCancel");
    EXPECT_EQ(StatusName(QXPublishInitGameStatus::QXPublishInitGameFail), "QXPublishInitGameFail");
}

TEST_F(ChannelTest, ExitAnswersUnlessConfiguredOffAndAGoneObjectAnswersNothing) {
    Configure(R"({"channel": {"exitResponse": [true, false]}})");
    int exits = 0;
    // Held by pointer so that the test can destroy the object while an answer is still waiting.
    auto api = std::make_unique<QXGameSDKAPI>();
    api->SetExitGameResponse([&] { ++exits; });
    api->exitGame();
    Pump();
    api->exitGame();
    Pump();
    EXPECT_EQ(exits, 1);
    api->exitGame();  // the list is used up: the default answers again
    // The third request would be answered by default; with the object gone, Pump must drop the
    // delivery instead of calling into it, so the count stays 1.
    api.reset();
    Pump();
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace vantrel::vendor::test
