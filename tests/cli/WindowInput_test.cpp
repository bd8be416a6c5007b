// The window's input on the tape and as an input script: what is written reads back as the same
// injections, and the script's lines are ones the runner's input script reader takes.
#include "cli/WindowInput.h"

#include <gtest/gtest.h>

#include "cli/InputScript.h"

namespace vantrel::cli {
namespace {

using engine::InjectedInput;
using engine::KeyCode;
using Kind = InjectedInput::Kind;

// Two checks on a window action, which holds either an injected input or nothing. The first sends
// actions through the tape encoding and back and compares the fields. The second turns actions
// into script lines, compares the text, then feeds the joined lines to ParseInputScript and looks
// at the events that come out. An action without input stands for closing the window and becomes
// the quit line.
TEST(WindowInput, ActionsRoundTripThroughTheTape) {
    const std::vector<WindowAction> actions = {
        {InjectedInput{Kind::PointerDown, 0, {100.5f, 200.25f}, {}, KeyCode::None, {}}},
        {InjectedInput{Kind::Scroll, -1, {1, 2}, {0, -30}, KeyCode::None, {}}},
        {InjectedInput{Kind::KeyDown, 0, {}, {}, KeyCode::Alpha7, {}}},
        {InjectedInput{Kind::Text, 0, {}, {}, KeyCode::None, "Ada 李"}},
        {},
    };
    // The coordinates 100.5 and 200.25 are exact in binary floating point, so plain equality is
    // enough for the positions.
    for (const WindowAction& action : actions) {
        const WindowAction back = DecodeWindowAction(EncodeWindowAction(action));
        // Has to stop the test on a mismatch, because the block below dereferences back.input
        // whenever action.input is set.
        ASSERT_EQ(back.input.has_value(), action.input.has_value());
        if (action.input) {
            EXPECT_EQ(back.input->kind, action.input->kind);
            EXPECT_EQ(back.input->pointerId, action.input->pointerId);
            EXPECT_EQ(back.input->position.x, action.input->position.x);
            EXPECT_EQ(back.input->position.y, action.input->position.y);
            EXPECT_EQ(back.input->delta.y, action.input->delta.y);
            EXPECT_EQ(back.input->key, action.input->key);
            EXPECT_EQ(back.input->text, action.input->text);
        }
    }
    // A tape holding just the number 42 is no encoded action, so decoding must throw instead of
    // returning some default action.
    EXPECT_THROW(DecodeWindowAction(engine::TapeOut().Uint(42).str()), engine::TapeError);
}

TEST(WindowInput, ScriptLinesReadBackAsTheSameInput) {
    struct Case {
        WindowAction action;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{InjectedInput{Kind::PointerDown, 0, {100.5f, 200.5f}, {}, KeyCode::None, {}}},
         "frame 7 press 100.5 200.5 finger 0"},
        {{InjectedInput{Kind::PointerMove, 0, {110.5f, 180.5f}, {}, KeyCode::None, {}}},
         "frame 7 move 110.5 180.5 finger 0"},
        {{InjectedInput{Kind::PointerUp, 0, {110.5f, 180.5f}, {}, KeyCode::None, {}}},
         "frame 7 release 110.5 180.5 finger 0"},
        {{InjectedInput{Kind::KeyDown, 0, {}, {}, KeyCode::Escape, {}}}, "frame 7 key Escape"},
        {{InjectedInput{Kind::KeyDown, 0, {}, {}, KeyCode::Q, {}}}, "frame 7 key Q"},
        {{InjectedInput{Kind::KeyDown, 0, {}, {}, KeyCode::Alpha3, {}}}, "frame 7 key Alpha3"},
        {{InjectedInput{Kind::Text, 0, {}, {}, KeyCode::None, "hi there"}},
         "frame 7 type hi there"},
        {{}, "frame 7 quit"},
    };
    std::string script;
    for (const Case& c : cases) {
        EXPECT_EQ(InputScriptLine(7, c.action), c.line);
        // Each line gets its own newline here, since InputScriptLine returns the text without one,
        // as the comparison above shows.
        script += InputScriptLine(7, c.action) + "\n";
    }
    // What a script cannot say is kept as a comment.
    script +=
        InputScriptLine(7, {InjectedInput{Kind::Scroll, -1, {5, 6}, {0, 30}, KeyCode::None, {}}}) +
        "\n";
    // A key release has no script form either, so the script now has ten lines, of which the last
    // two must yield no event.
    script += InputScriptLine(7, {InjectedInput{Kind::KeyUp, 0, {}, {}, KeyCode::A, {}}}) + "\n";
    const std::vector<InputEvent> events = ParseInputScript(script, "window.txt");
    // Eight events from ten lines proves that the scroll and key release lines were skipped. It
    // also guards the fixed indexes and back() below.
    ASSERT_EQ(events.size(), cases.size());
    EXPECT_EQ(events[0].kind, InputEvent::Kind::Press);
    EXPECT_EQ(events[0].position->x, 100.5f);
    EXPECT_EQ(events[0].finger, 0);
    EXPECT_EQ(events[2].kind, InputEvent::Kind::Release);
    EXPECT_EQ(events[6].text, "hi there");
    // The quit is last among the events although two comment lines follow it in the script.
    EXPECT_EQ(events.back().kind, InputEvent::Kind::Quit);
    for (const InputEvent& e : events) {
        EXPECT_TRUE(e.byFrame);
        EXPECT_EQ(e.frame, 7u);
    }
}

}  // namespace
}  // namespace vantrel::cli
