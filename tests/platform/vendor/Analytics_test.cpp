// The analytics package stand-ins: identity and the journal form of their events.
#include "VendorFixture.h"
#include "platform/vendor/AppsFlyer.h"
#include "platform/vendor/ChannelGlue.h"
#include "platform/vendor/GameAnalytics.h"
#include "platform/vendor/ThinkingAnalytics.h"

namespace vantrel::vendor::test {
namespace {

// Calls the analytics packages directly and checks what they answer and what they write to the
// journal. The distinct id is held per instance on top of the configured one, and Configure resets
// both.
class AnalyticsTest : public VendorTest {};

TEST_F(AnalyticsTest, IdentifyReplacesTheConfiguredDistinctIdPerInstance) {
    Configure(R"({"thinkingAnalytics": {"deviceId": "dev-1", "distinctId": "anon-1"}})");
    EXPECT_EQ(ThinkingAnalytics::GetDistinctId(), "anon-1");
    ThinkingAnalytics::Identify(ThinkingAnalytics::GetDeviceId());
    EXPECT_EQ(ThinkingAnalytics::GetDistinctId(), "dev-1");
    // Identify above named no instance, so "other" still has the configured id.
    EXPECT_EQ(ThinkingAnalytics::GetDistinctId("other"), "anon-1");
    Configure("");
    EXPECT_EQ(ThinkingAnalytics::GetDistinctId(), "desktop-distinct-id");
}

TEST_F(AnalyticsTest, EventsKeepTheirArgumentsInTheJournal) {
    ThinkingAnalytics::Track("login", {{"step", std::int64_t{3}}, {"ok", true}, {"none", {}}});
    GameAnalytics::NewResourceEvent(ResourceFlowType::Sink, "gold", 5, "shop", "shop");
    AppsFlyer::sendEvent("af_purchase", {{"af_revenue", "1.99"}});
    // This one call writes two journal lines, which is why four calls give five expected entries;
    // the second line has no arguments.
    QXUniSDKAPI::SetAfStart("act");
    const std::vector<Json> expected = {
        Json::parse(R"(["login", {"none": null, "ok": true, "step": 3}, ""])"),
        Json::parse(R"(["Sink", "gold", 5.0, "shop", "shop"])"),
        Json::parse(R"(["af_purchase", {"af_revenue": "1.99"}])"),
        Json::parse(R"(["act", 10, 10, 400, 500])"),
        Json::array(),
    };
    const std::vector<Json> journal = Journal();
    // Stops the test before the loop could index past the end of the journal.
    ASSERT_EQ(journal.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Compares the arguments alone. JSON objects compare without regard to key order, the
        // empty value of "none" turns into null, and the argument left out of Track is written as
        // an empty string.
        EXPECT_EQ(journal[i]["args"], expected[i]) << i;
    }
    EXPECT_EQ(journal[4]["call"], "appsFlyerstart");
}

}  // namespace
}  // namespace vantrel::vendor::test
