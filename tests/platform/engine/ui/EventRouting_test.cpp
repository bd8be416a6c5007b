// Event routing: hits through masks, canvas groups and raycast targets, bubbling to the
// nearest handler, the drag threshold, several pointers at once, and handlers that destroy
// what they are called on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/Slider.h"

namespace vantrel::engine::ui::testing {
namespace {

using engine::Input;
using engine::PointerEvent;
using engine::PointerEventKind;
using engine::Vector2;
using ::testing::ElementsAre;

// Notes every pointer event it handles as "name:Kind".
class Tracer : public engine::testing::PointerTracer<Tracer> {
  public:
    // The list is borrowed, so it must outlive the component. The tests pass the fixture's seen,
    // which gathers the notes of all tracers in one order.
    Tracer(std::vector<std::string>* out, engine::PointerKinds kinds) : out_(out), kinds_(kinds) {}
    // The kinds decide where bubbling stops: a kind left out here passes on to the parents.
    engine::PointerKinds handledPointerKinds() const override { return kinds_; }
    void Note(const std::string& kind) { out_->push_back(sceneObject().name() + ":" + kind); }

  private:
    std::vector<std::string>* out_;
    engine::PointerKinds kinds_;
};

class EventRoutingTest : public UiTest {
  protected:
    // The Image gives the object something for a raycast to hit, and the Tracer takes every kind,
    // so no event that lands here bubbles further. x and y name the lower corner: "glass" at (0,
    // 80) with size 20 covers (10, 90).
    std::shared_ptr<engine::SceneObject> Target(const std::string& name, float x, float y, float w,
                                                float h, engine::SceneObject* parent = nullptr) {
        auto o = Rect(name, x, y, w, h, parent);
        o->AddComponent<Image>();
        o->AddComponent<Tracer>(&seen, engine::PointerKinds::All());
        return o;
    }
    // Press and release each get a frame of their own, so the down is handled before the up
    // arrives.
    void Tap(Vector2 at) {
        Input::InjectPointerDown(0, at);
        Frames(1);
        Input::InjectPointerUp(0, at);
        Frames(1);
    }
    std::vector<std::string> seen;
};

// Siblings made later lie on top, so the order of creation below decides which object would win
// without masks, groups and targets.
TEST_F(EventRoutingTest, TheTopMostHitTakesThePointerThroughMasksGroupsAndTargets) {
    Target("below", 0, 0, 100, 100);
    auto view = Rect("view", 0, 0, 50, 50);
    view->AddComponent<RectMask>();
    // Twice the size of its view: at (70, 70) the point is inside this rectangle but outside the
    // 50 x 50 mask, so only the mask can turn the hit away.
    Target("masked", 0, 0, 100, 100, view.get());
    auto ghost = Target("ghost", 0, 0, 20, 20);
    ghost->GetComponent<Image>()->SetRaycastTarget(false);
    auto glass = Target("glass", 0, 80, 20, 20);
    glass->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Frames(1);

    struct Case {
        Vector2 at;
        const char* hit;
    };
    const Case cases[] = {
        {{10, 10}, "masked"},  // inside the mask; the ghost above takes no hits
        {{70, 70}, "below"},   // the masked child reaches there but is clipped
        {{10, 90}, "below"},   // through the group that blocks no raycasts
        {{150, 50}, nullptr},
    };
    for (const Case& c : cases) {
        // A pure query that sends no events, which is why seen still holds nothing but the tap
        // below. No hit gives null, compared here as "none".
        const auto hit = EventSystem::Raycast(c.at);
        EXPECT_EQ(hit ? hit->name() : std::string("none"), c.hit ? c.hit : "none")
            << c.at.x << "," << c.at.y;
    }
    // The same point as in the second case, now through the whole event path: the clipped child
    // must get no note.
    Tap({70, 70});
    EXPECT_THAT(seen, ElementsAre("below:Down", "below:Up", "below:Click"));
}

// The raycast picks the topmost graphic, whether it handles anything or not; the search for a
// handler then climbs from there through the parents.
TEST_F(EventRoutingTest, EventsBubbleToTheNearestObjectHandlingTheirKind) {
    auto button = Rect("button", 0, 0, 100, 50);
    button->AddComponent<Image>();
    int clicks = 0;
    button->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    auto label = Rect("label", 0, 0, 100, 50, button.get());
    label->AddComponent<Image>();  // handles nothing itself
    // Made after the label, so it covers the label in the corner where the second tap lands.
    auto icon = Rect("icon", 0, 0, 10, 10, button.get());
    icon->AddComponent<Image>();
    // Only Click is taken, so the icon's down and up are not noted, and seen ends up with a single
    // entry.
    icon->AddComponent<Tracer>(&seen, engine::PointerKinds{PointerEventKind::Click});
    Frames(1);

    // Inside the label and outside the 10 x 10 icon.
    Tap({50, 25});
    EXPECT_EQ(clicks, 1) << "the label's click reaches the button";
    Tap({5, 5});
    EXPECT_EQ(clicks, 1) << "the icon handles its own click";
    EXPECT_THAT(seen, ElementsAre("icon:Click"));
}

TEST_F(EventRoutingTest, ADragBeginsPastTheThresholdAndThenNoLongerClicks) {
    EventSystem::SetDragThreshold(10.0f);
    Target("pad", 0, 0, 100, 100);
    Frames(1);
    Input::InjectPointerDown(0, {10, 10});
    Frames(1);
    // 16 - 10 = 6 pixels of travel against a threshold of 10, so the release still counts as a
    // click.
    Input::InjectPointerMove(0, {16, 10});  // below the threshold
    Frames(1);
    Input::InjectPointerUp(0, {16, 10});
    Frames(1);
    EXPECT_THAT(seen, ElementsAre("pad:Down", "pad:Up", "pad:Click"));

    seen.clear();
    Input::InjectPointerDown(0, {10, 10});
    Frames(1);
    // 15 pixels of travel pass the threshold. This one move yields both BeginDrag and the first
    // Drag; the next move yields the second Drag.
    Input::InjectPointerMove(0, {25, 10});
    Frames(1);
    Input::InjectPointerMove(0, {200, 10});  // off the pad: the drag stays with it
    Frames(1);
    Input::InjectPointerUp(0, {200, 10});
    Frames(1);
    // EndDrag comes before Up, and no Click follows a drag, even though press and release went to
    // the same object.
    EXPECT_THAT(seen, ElementsAre("pad:Down", "pad:BeginDrag", "pad:Drag", "pad:Drag",
                                  "pad:EndDrag", "pad:Up"));
}

// Both presses are held at once and moved within the same frame, so a slider that followed the
// wrong pointer would show the wrong value.
TEST_F(EventRoutingTest, SeveralPointersDriveTheirOwnControls) {
    auto left = Rect("left", 0, 0, 100, 20)->AddComponent<Slider>();
    // The slider has no graphic of its own here; the Image is what the pointer hits.
    left->sceneObject().AddComponent<Image>();
    auto right = Rect("right", 100, 50, 100, 20)->AddComponent<Slider>();
    right->sceneObject().AddComponent<Image>();
    Frames(1);
    Input::InjectPointerDown(1, {10, 10});
    Input::InjectPointerDown(2, {190, 60});
    Frames(1);
    Input::InjectPointerMove(1, {50, 10});
    Input::InjectPointerMove(2, {125, 60});
    Frames(1);
    // The left slider spans x 0 to 100, so 50 gives 0.5. The right one spans 100 to 200, so 125
    // gives (125 - 100) / 100 = 0.25.
    EXPECT_FLOAT_EQ(left->value(), 0.5f);
    EXPECT_FLOAT_EQ(right->value(), 0.25f);
    EXPECT_TRUE(Input::IsPointerOverUI(1));
    EXPECT_EQ(Input::touchCount(), 2);
    Input::InjectPointerUp(1, {50, 10});
    Frames(1);
    // Releasing pointer 1 must leave the press of pointer 2 alone.
    EXPECT_TRUE(Input::IsPointerDown(2));
    EXPECT_FALSE(Input::IsPointerDown(1));
}

// Each round destroys the hierarchy from inside a different callback, while the event system is
// still delivering to it.
TEST_F(EventRoutingTest, HandlersMayDestroyWhatTheyAreCalledOn) {
    struct SelfDestroyer : engine::Component {
        // The one kind of event that sets off the destruction; the other callbacks do nothing.
        PointerEventKind on;
        explicit SelfDestroyer(PointerEventKind k) : on(k) {}
        void OnPointerDown(const PointerEvent&) override { Maybe(PointerEventKind::Down); }
        void OnBeginDrag(const PointerEvent&) override { Maybe(PointerEventKind::BeginDrag); }
        void OnPointerClick(const PointerEvent&) override { Maybe(PointerEventKind::Click); }
        void Maybe(PointerEventKind k) {
            if (k == on) {
                // Destroys the parent and with it this component's own object, so the handler is
                // running on something already destroyed when it returns.
                sceneObject().parent()->Destroy();
            }
        }
        // Taking all kinds keeps each event at the child. The parent's Tracer would otherwise note
        // them, and seen could not stay empty.
        engine::PointerKinds handledPointerKinds() const override {
            return engine::PointerKinds::All();
        }
    };
    for (const PointerEventKind kind :
         {PointerEventKind::Down, PointerEventKind::BeginDrag, PointerEventKind::Click}) {
        auto parent = Target("parent", 0, 0, 100, 100);
        auto child = Rect("child", 0, 0, 100, 100, parent.get());
        child->AddComponent<Image>();
        child->AddComponent<SelfDestroyer>(kind);
        Frames(1);
        Input::InjectPointerDown(0, {10, 10});
        Frames(1);
        // A click needs the release where the press was. For the other kinds the pointer travels
        // 40 pixels along each axis, enough to start a drag.
        const Vector2 to = kind == PointerEventKind::Click ? Vector2{10, 10} : Vector2{50, 50};
        Input::InjectPointerMove(0, to);
        Input::InjectPointerUp(0, to);
        Frames(2);
        EXPECT_TRUE(parent->destroyed());
        Tap({10, 10});  // nothing left to hit
    }
    // Checked once for all rounds: neither the events before the destruction nor the taps after it
    // reached a parent's Tracer.
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace vantrel::engine::ui::testing
