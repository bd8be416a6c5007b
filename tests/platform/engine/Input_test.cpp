// Input: key states per frame, injected clicks and drags reaching pointer handlers, and the
// event system's view of touches over UI.
#include "platform/engine/Input.h"

#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/engine/RectTransform.h"

namespace vantrel::engine::testing {
namespace {

using ::testing::ElementsAre;
using InputTest = EngineTest;

// Queues input through the Inject calls, steps frames with Frames and checks what the polling
// calls and the pointer handlers then see. Injected input takes effect only in a following frame,
// so each test injects first, steps, and then reads. Key and touch phases last a single frame,
// which makes the exact number of frames between two checks matter. Handler calls are read from
// the fixture's shared `trace`, which tests clear once setup has written to it.
TEST_F(InputTest, KeyPressIsDownOneFrameAndUpTheNext) {
    Input::InjectKeyPress(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // takes effect with the next frame
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::HasPendingInput());
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    Input::InjectText("h");
    // Two injections before one frame are joined in order, and the multi-byte characters must come
    // through whole.
    Input::InjectText("é世");
    EXPECT_EQ(Input::inputString(), "");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "hé世");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, ParsesKeyNames) {
    EXPECT_EQ(ParseKeyCode("Escape"), KeyCode::Escape);
    // Names match whatever their case; an unknown name gives nullopt rather than a default key.
    EXPECT_EQ(ParseKeyCode("escape"), KeyCode::Escape);
    EXPECT_EQ(ParseKeyCode("q"), KeyCode::Q);
    EXPECT_EQ(ParseKeyCode("Alpha7"), KeyCode::Alpha7);
    EXPECT_EQ(ParseKeyCode("Hyper"), std::nullopt);
}

TEST_F(InputTest, ClickDispatchesToTheTargetAndSelectsIt) {
    std::vector<std::string>& t = trace;
    auto canvas = SceneObject::CreateUI("canvas");
    auto button = SceneObject::CreateUI("button", canvas.get());
    button->AddComponent<Recorder>(&t);
    // The parent records as well, to show that the pointer events handled by the button do not
    // reach it: only its Update appears below.
    canvas->AddComponent<Recorder>(&t, "canvas");
    Frames(1);
    t.clear();
    Input::InjectClick(button);
    Frames(1);
    // The whole click arrives within one frame, ahead of that frame's updates.
    EXPECT_THAT(t, ElementsAre("c:Down", "c:Up", "c:Click", "c:Update", "canvas:Update"));
    EXPECT_EQ(Input::selectedObject(), button);
    ASSERT_EQ(Input::touchCount(), 1);
    // The touch is only beginning here although the handlers have already seen the release; its
    // end shows one frame later, when the pointer no longer counts as over UI.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::IsPointerOverUI());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::IsPointerOverUI());
}

TEST_F(InputTest, HeldFingersStayStationaryUntilReleased) {
    struct Seen {
        int finger;
        TouchPhase phase;
        Vector2 position;
        Vector2 delta;
        bool operator==(const Seen&) const = default;
    };
    // Copies all current touches in order, so that one comparison covers their number, phases,
    // positions and movement.
    const auto touches = [] {
        std::vector<Seen> seen;
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            seen.push_back({t.fingerId, t.phase, t.position, t.deltaPosition});
        }
        return seen;
    };
    using P = TouchPhase;
    Input::InjectPointerDown(0, {10, 10});
    Frames(1);
    EXPECT_EQ(touches(), (std::vector<Seen>{{0, P::Began, {10, 10}, {}}}));
    // Two frames, to show that a held finger stays listed without further input.
    Frames(2);
    EXPECT_EQ(touches(), (std::vector<Seen>{{0, P::Stationary, {10, 10}, {}}}));
    Input::InjectPointerDown(1, {50, 50});
    Frames(1);
    EXPECT_EQ(touches(),
              (std::vector<Seen>{{0, P::Stationary, {10, 10}, {}}, {1, P::Began, {50, 50}, {}}}));
    Input::InjectPointerMove(0, {15, 10});
    // Moves within one frame merge into one: from x = 10 by way of 15 to 20 gives a single Moved
    // with a delta of 10.
    Input::InjectPointerMove(0, {20, 10});
    Frames(1);
    EXPECT_EQ(touches(), (std::vector<Seen>{{0, P::Moved, {20, 10}, {10, 0}},
                                            {1, P::Stationary, {50, 50}, {}}}));
    Input::InjectPointerUp(0, {20, 10});
    Frames(1);
    EXPECT_EQ(touches(),
              (std::vector<Seen>{{0, P::Ended, {20, 10}, {}}, {1, P::Stationary, {50, 50}, {}}}));
    // An ended touch is reported for one frame and then dropped; the other finger keeps its id.
    Frames(1);
    EXPECT_EQ(touches(), (std::vector<Seen>{{1, P::Stationary, {50, 50}, {}}}));

    // A press and a release in one frame: the touch begins, and ends in the next frame.
    Input::InjectPointerDown(2, {70, 70});
    Input::InjectPointerUp(2, {70, 70});
    Frames(1);
    EXPECT_EQ(touches(),
              (std::vector<Seen>{{1, P::Stationary, {50, 50}, {}}, {2, P::Began, {70, 70}, {}}}));
    Frames(1);
    EXPECT_EQ(touches(),
              (std::vector<Seen>{{1, P::Stationary, {50, 50}, {}}, {2, P::Ended, {70, 70}, {}}}));
    Input::InjectPointerUp(1, {50, 50});
    // One frame reports the end, the second removes the touch.
    Frames(2);
    EXPECT_TRUE(touches().empty());
}

TEST_F(InputTest, ClickOnAnInactiveOrDestroyedTargetReachesNobody) {
    std::vector<std::string>& t = trace;
    auto off = SceneObject::CreateUI("off");
    off->AddComponent<Recorder>(&t);
    off->SetActive(false);
    auto gone = SceneObject::CreateUI("gone");
    gone->AddComponent<Recorder>(&t);
    t.clear();
    Input::InjectClick(off);
    Input::InjectClick(gone);
    // Destroyed while its click is still queued, so the target must be checked when the click is
    // delivered, not only when it is injected.
    gone->Destroy();
    // Drops whatever setup and destruction recorded; anything in the trace after this comes from
    // the clicks.
    t.clear();
    Frames(1);
    EXPECT_TRUE(t.empty());
}

TEST_F(InputTest, DragRunsOverSeveralFrames) {
    std::vector<std::string>& t = trace;
    struct Deltas : Component {
        std::vector<Vector2> seen;
        void OnDrag(const PointerEvent& e) override { seen.push_back(e.delta); }
        // Must list Drag for OnDrag to be among the kinds this component declares it handles.
        PointerKinds handledPointerKinds() const override { return {PointerEventKind::Drag}; }
    };
    auto o = SceneObject::CreateUI("list");
    o->AddComponent<Recorder>(&t);
    auto d = o->AddComponent<Deltas>();
    Frames(1);
    t.clear();
    // 90 units in 3 steps give a delta of 30 for each drag event.
    Input::InjectDrag(o, {0, 0}, {0, 90}, 3);
    Frames(5);
    // Updates run between the drag events on each frame and would break up the sequence compared
    // below.
    std::erase(t, "c:Update");
    EXPECT_THAT(
        t, ElementsAre("c:Down", "c:BeginDrag", "c:Drag", "c:Drag", "c:Drag", "c:EndDrag", "c:Up"));
    EXPECT_THAT(d->seen, ElementsAre(Vector2(0, 30), Vector2(0, 30), Vector2(0, 30)));
}

}  // namespace
}  // namespace vantrel::engine::testing
