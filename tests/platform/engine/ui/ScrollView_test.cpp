// Scroll view: drags with the drag threshold, a drag handed on by an entry, the elastic
// return, inertia, clamping, scrolling and the normalized position under a fixed clock.
#include "platform/engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "ScrollFixture.h"
#include "platform/engine/Input.h"

namespace vantrel::engine::ui::testing {
namespace {

using engine::Input;
using engine::Vector2;

// An entry that hands its drags on to a scroll view, as pressed list entries do.
class HandsDragOn : public engine::Component {
  public:
    explicit HandsDragOn(std::shared_ptr<ScrollView> view) : view_(std::move(view)) {}
    void OnBeginDrag(const engine::PointerEvent& e) override { view_->OnBeginDrag(e); }
    void OnDrag(const engine::PointerEvent& e) override { view_->OnDrag(e); }
    void OnEndDrag(const engine::PointerEvent& e) override { view_->OnEndDrag(e); }
    engine::PointerKinds handledPointerKinds() const override {
        using K = engine::PointerEventKind;
        return {K::BeginDrag, K::Drag, K::EndDrag};
    }

  private:
    std::shared_ptr<ScrollView> view_;
};

class ScrollViewTest : public ScrollFixture {
  protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        Frames(1);
    }
    /// Drags in steps, one per frame, and releases; returns the content's place just before
    /// the release.
    float Drag(Vector2 from, Vector2 to, int steps) {
        Input::InjectPointerDown(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Input::InjectPointerMove(
                0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        const float before = Y();
        Input::InjectPointerUp(0, to);
        Frames(1);
        return before;
    }
};

TEST_F(ScrollViewTest, ADragHandedOnByAnEntryScrollsAndCarriesOnWithInertia) {
    entry->AddComponent<HandsDragOn>(view);
    // 30 up over three frames: the content follows from where the pointer went down.
    EXPECT_FLOAT_EQ(Drag({50, 10}, {50, 40}, 3), 80.0f);
    const float speed = view->velocity().y;
    EXPECT_GT(speed, 0.0f);
    EXPECT_GT(Y(), 80.0f) << "the content keeps moving after the release";
    Frames(1);
    EXPECT_LT(view->velocity().y, speed) << "and slows down";
    Frames(100);
    EXPECT_EQ(view->velocity(), Vector2{});
    EXPECT_GT(view->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollViewTest, ElasticContentPulledPastTheEdgeSpringsBack) {
    // Pulls the top of the content down into the view.
    const float stretched = Drag({50, 40}, {50, 10}, 3);
    EXPECT_LT(stretched, 50.0f);
    EXPECT_GT(stretched, 20.0f) << "the pull shows less than the pointer moved";
    float last = Y();
    EXPECT_GT(last, stretched);
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        EXPECT_GT(Y(), last);
        last = Y();
    }
    Frames(30);
    EXPECT_NEAR(Y(), 50.0f, 0.01f);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollViewTest, ClampedContentStaysInsideAndScrollsWithTheWheel) {
    view->SetMovementType(MovementType::Clamped);
    view->SetScrollSensitivity(10.0f);
    Drag({50, 40}, {50, 10}, 3);
    EXPECT_FLOAT_EQ(Y(), 50.0f);
    Input::InjectScroll({50, 25}, {0, -5});  // wheel down: towards the bottom
    Frames(1);
    EXPECT_FLOAT_EQ(Y(), 100.0f);
    view->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(Y(), 250.0f);
    Input::InjectScroll({50, 25}, {0, -50});
    Frames(1);
    EXPECT_FLOAT_EQ(Y(), 250.0f);
}

TEST_F(ScrollViewTest, SurvivesLosingItsContentMidDrag) {
    Input::InjectPointerDown(0, {50, 10});
    Frames(1);
    Input::InjectPointerMove(0, {50, 30});
    Frames(1);
    contentRect->sceneObject().Destroy();
    Input::InjectPointerMove(0, {50, 40});
    Frames(1);
    Input::InjectScroll({50, 25}, {0, 1});
    Input::InjectPointerUp(0, {50, 40});
    Frames(2);
    view->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_EQ(view->normalizedPosition(), Vector2{});
}

}  // namespace
}  // namespace vantrel::engine::ui::testing
