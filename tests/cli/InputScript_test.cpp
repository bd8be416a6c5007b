// The timed input script: every action, both timings, and refusals with line numbers.
#include "cli/InputScript.h"

#include <gtest/gtest.h>

namespace vantrel::cli {
namespace {

using Kind = InputEvent::Kind;

TEST(InputScript, ReadsEveryAction) {
    const auto events = ParseInputScript(
        "# comment\n"
        "\n"
        "frame 3 key Escape\r\n"
        "time 1.5 background\n"
        "time 2 foreground\n"
        "frame 10 click UpdateScreen/popPanel_root/popPanel_btn1\n"
        "time 4 message SDKManager ListenCallBack onLogin|ok with  spaces\n"
        "frame 5 message App AndroidCallLua\n"
        "time 6 quit\n");
    ASSERT_EQ(events.size(), 7u);
    EXPECT_TRUE(events[0].byFrame);
    EXPECT_EQ(events[0].frame, 3u);
    EXPECT_EQ(events[0].kind, Kind::Key);
    EXPECT_EQ(events[0].target, "Escape");
    EXPECT_EQ(events[0].line, 3);
    EXPECT_FALSE(events[1].byFrame);
    EXPECT_EQ(events[1].time, 1.5);
    EXPECT_EQ(events[1].kind, Kind::Background);
    EXPECT_EQ(events[2].kind, Kind::Foreground);
    EXPECT_EQ(events[3].kind, Kind::Click);
    EXPECT_EQ(events[3].target, "UpdateScreen/popPanel_root/popPanel_btn1");
    EXPECT_EQ(events[4].kind, Kind::Message);
    EXPECT_EQ(events[4].target, "SDKManager");
    EXPECT_EQ(events[4].method, "ListenCallBack");
    EXPECT_EQ(events[4].text, "onLogin|ok with  spaces");
    EXPECT_EQ(events[5].text, "");
    EXPECT_EQ(events[6].kind, Kind::Quit);
}

TEST(InputScript, RefusesBadLinesWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"frame 1\n", "line 1: expected"},
        {"\nsoon 1 quit\n", "line 2: unknown timing 'soon'"},
        {"frame x quit\n", "line 1: 'x' is not a valid number"},
        {"time -1 quit\n", "line 1: the time must be 0 or more"},
        {"frame 1 jump\n", "line 1: unknown action 'jump'"},
        {"frame 1 key\n", "line 1: key needs a key name"},
        {"frame 1 click\n", "line 1: click needs a path"},
        {"frame 1 message App\n", "line 1: message needs OBJECT METHOD"},
        {"frame 1 quit now\n", "line 1: unexpected 'now' after quit"},
    };
    for (const auto& [script, message] : cases) {
        try {
            ParseInputScript(script);
            ADD_FAILURE() << "accepted: " << script;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace vantrel::cli
