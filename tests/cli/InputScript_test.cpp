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
        "time 6 quit\n",
        "in.txt");
    // Fatal on purpose, since the indexing below would read past the end of a shorter vector.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_TRUE(events[0].byFrame);
    EXPECT_EQ(events[0].frame, 3u);
    EXPECT_EQ(events[0].kind, Kind::Key);
    // This script line ends in \r\n, so an exact match also shows that the carriage return does
    // not become part of the key name.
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
    // The text is the rest of the line after the method, taken whole. Splitting it into words and
    // joining them again would lose the double space.
    EXPECT_EQ(events[4].text, "onLogin|ok with  spaces");
    // A message may leave out its text, which then reads as empty. The object and the method are
    // both required.
    EXPECT_EQ(events[5].text, "");
    EXPECT_EQ(events[6].kind, Kind::Quit);
}

// A target is either two coordinates, which fill position and leave target empty, or an object
// path, which does the reverse. The optional finger and steps follow it as a word and a number.
TEST(InputScript, ReadsFingersAtPositionsAndOnObjectsDragsAndTypedText) {
    const auto events = ParseInputScript(
        "frame 1 press 100 200.5\n"
        "frame 2 move Canvas/List finger 2\n"
        "frame 3 release\n"
        "frame 4 release -3 1e2 finger 9\n"
        "frame 5 drag 360 800 0 -400 steps 12 finger 1\n"
        "frame 6 drag Canvas/List -50.5 0\n"
        "frame 7 type  hello, 世界 \n",
        "in.txt");
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events[0].kind, Kind::Press);
    EXPECT_EQ(events[0].position, (engine::Vector2{100, 200.5f}));
    EXPECT_EQ(events[0].target, "");
    // Finger 0 is taken when the line names none.
    EXPECT_EQ(events[0].finger, 0);
    EXPECT_EQ(events[1].kind, Kind::Move);
    EXPECT_EQ(events[1].target, "Canvas/List");
    EXPECT_FALSE(events[1].position);
    EXPECT_EQ(events[1].finger, 2);
    EXPECT_EQ(events[2].kind, Kind::Release);
    EXPECT_FALSE(events[2].position);  // where the finger is
    EXPECT_TRUE(events[2].target.empty());
    // Coordinates may be negative, and exponents are read, so 1e2 is 100.
    EXPECT_EQ(events[3].position, (engine::Vector2{-3, 100}));
    EXPECT_EQ(events[3].finger, 9);
    EXPECT_EQ(events[4].kind, Kind::Drag);
    // With four numbers the first two are the start and the last two the offset: 360 800 is where
    // the finger goes down, 0 -400 how far it moves.
    EXPECT_EQ(events[4].position, (engine::Vector2{360, 800}));
    EXPECT_EQ(events[4].offset, (engine::Vector2{0, -400}));
    EXPECT_EQ(events[4].steps, 12);
    EXPECT_EQ(events[4].finger, 1);
    EXPECT_EQ(events[5].target, "Canvas/List");
    // After a path, the two numbers can only be the offset. The start then comes from the object,
    // and both values here are exact in a float, so comparing with == holds.
    EXPECT_EQ(events[5].offset, (engine::Vector2{-50.5f, 0}));
    EXPECT_EQ(events[5].steps, 5);  // the default
    EXPECT_EQ(events[6].kind, Kind::Type);
    EXPECT_EQ(events[6].text, " hello, 世界 ");  // after the one separating space
}

// Every case must throw std::invalid_argument with the script name and the number of the offending
// line.
TEST(InputScript, RefusesBadLinesWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"frame 1\n", "input in.txt:1: expected"},
        {"\nsoon 1 quit\n", "input in.txt:2: unknown timing 'soon'"},
        {"frame x quit\n", "input in.txt:1: 'x' is not a valid number"},
        {"time -1 quit\n", "input in.txt:1: the time must be 0 or more"},
        {"frame 1 jump\n", "input in.txt:1: unknown action 'jump'"},
        {"frame 1 key\n", "input in.txt:1: key needs a key name"},
        {"frame 1 click\n", "input in.txt:1: click needs a path"},
        {"frame 1 message App\n", "input in.txt:1: message needs OBJECT METHOD"},
        {"frame 1 quit now\n", "input in.txt:1: unexpected 'now' after quit"},
        {"frame 1 press\n", "input in.txt:1: press needs X Y or an object path"},
        {"frame 1 press 10\n", "input in.txt:1: press needs X Y or an object path"},
        {"frame 1 move 10 up\n", "input in.txt:1: 'up' is not a valid screen coordinate"},
        {"frame 1 press 10 nan\n", "input in.txt:1: 'nan' is not a valid screen coordinate"},
        {"frame 1 press finger 1\n", "input in.txt:1: press needs X Y or an object path"},
        {"frame 1 press 1 2 finger 10\n", "input in.txt:1: the finger must be 0 to 9"},
        {"frame 1 press 1 2 finger\n", "input in.txt:1: unexpected 'finger' after press"},
        {"frame 1 press 1 2 steps 3\n", "input in.txt:1: unexpected 'steps' after press"},
        {"frame 1 release A B\n", "input in.txt:1: unexpected 'B' after release"},
        {"frame 1 drag A\n", "input in.txt:1: drag needs how far to move"},
        {"frame 1 drag 1 2 3\n", "input in.txt:1: drag needs how far to move"},
        {"frame 1 drag A 1 2 steps 0\n", "input in.txt:1: a drag takes 1 to 10000 steps"},
        {"frame 1 drag A 1 2 steps x\n", "input in.txt:1: 'x' is not a valid number"},
        {"frame 1 type\n", "input in.txt:1: type needs the text"},
        {"frame 1 key Hyper\n", "input in.txt:1: unknown key 'Hyper'"},
        {"frame 1 tap\n", "input in.txt:1: tap needs X Y or an object path"},
    };
    for (const auto& [script, message] : cases) {
        try {
            ParseInputScript(script, "in.txt");
            // Reached only if the parser threw nothing. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << script;
        } catch (const std::invalid_argument& e) {
            // A substring match: the table may give just the start of a message, as in "expected".
            // An exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace vantrel::cli
