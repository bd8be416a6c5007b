// The target shortcuts: each reaches its end value on its target, links the target's object
// and is found by KillTarget; rotations go the shortest way or angle by angle.
#include "platform/tween/Shortcuts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TweenFixture.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Slider.h"
#include "platform/tween/TweenRef.h"

namespace vantrel::tween {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Runs the shortcuts on a small scene that SetUp builds anew for each test: a parent and a child
// that carries the components to be tweened. Time is stepped with Frames, a tenth of a second
// each, and the result is read back from the component itself. The tests also follow what a
// shortcut sets besides the value: the key by which KillTarget finds the tween and the link to the
// scene object, whose destruction ends it.
class ShortcutTest : public testing::TweenTest {
  protected:
    void SetUp() override {
        TweenTest::SetUp();
        parent = engine::SceneObject::CreateUI("parent");
        // The offset makes world and local positions differ, so a shortcut that wrote the wrong
        // one would be noticed.
        parent->transform().SetLocalPosition({100.0f, 0.0f, 0.0f});
        object = engine::SceneObject::CreateUI("object", parent.get());
        // A plain pointer into the object, usable only as long as `object` keeps it alive.
        rect = object->rectTransform();
        image = object->AddComponent<engine::ui::Image>();
        slider = object->AddComponent<engine::ui::Slider>();
        // Makes room for the end value 7 used below.
        slider->SetMaxValue(10.0f);
        group = object->AddComponent<engine::ui::CanvasGroup>();
    }

    std::shared_ptr<engine::SceneObject> parent;
    std::shared_ptr<engine::SceneObject> object;
    engine::RectTransform* rect = nullptr;
    std::shared_ptr<engine::ui::Image> image;
    std::shared_ptr<engine::ui::Slider> slider;
    std::shared_ptr<engine::ui::CanvasGroup> group;
};

TEST_F(ShortcutTest, EachShortcutReachesItsEndValueAndIsKeyedByItsTarget) {
    struct Case {
        std::string name;
        // Held as a function so that a tween starts only when its row is reached, from the values
        // the rows before it left.
        std::function<Tween&()> start;
        std::function<bool()> atEnd;
        const void* key;
    };
    // Used for the world position, which passes through the parent's transform: 150 in the world
    // is 50 below a parent at 100. The other rows compare exactly, so the last write has to be the
    // end value itself.
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    // The order of the rows matters: the anchored y row expects the x of -30 set just before it,
    // and the alpha row expects the red, green and blue of the colour row.
    const Case cases[] = {
        {"world position",
         [&]() -> Tween& {
             return MoveTo(*rect, {150, 5, 0}, 0.5f);
         },
         [&] { return near(rect->position().x, 150) && near(rect->localPosition().x, 50); }, rect},
        {"local position",
         [&]() -> Tween& {
             return LocalMoveTo(*rect, {1, 2, 3}, 0.5f);
         },
         [&] { return rect->localPosition() == Vector3(1, 2, 3); }, rect},
        {"local scale",
         [&]() -> Tween& {
             return ScaleTo(*rect, {2, 3, 4}, 0.5f);
         },
         [&] { return rect->localScale() == Vector3(2, 3, 4); }, rect},
        {"anchored position",
         [&]() -> Tween& {
             return AnchorTo(*rect, {7, 8}, 0.5f);
         },
         [&] { return rect->anchoredPosition() == Vector2(7, 8); }, rect},
        {"anchored x", [&]() -> Tween& { return AnchorXTo(*rect, -30, 0.5f); },
         [&] { return rect->anchoredPosition().x == -30; }, rect},
        {"anchored y", [&]() -> Tween& { return AnchorYTo(*rect, 30, 0.5f); },
         [&] { return rect->anchoredPosition() == Vector2(-30, 30); }, rect},
        {"size delta",
         [&]() -> Tween& {
             return SizeTo(*rect, {20, 40}, 0.5f);
         },
         [&] { return rect->sizeDelta() == Vector2(20, 40); }, rect},
        {"colour",
         [&]() -> Tween& {
             return ColorTo(*image, {0, 0.5f, 1, 0.25f}, 0.5f);
         },
         [&] { return image->color() == Color(0, 0.5f, 1, 0.25f); }, image.get()},
        {"alpha", [&]() -> Tween& { return AlphaTo(*image, 0.0f, 0.5f); },
         [&] { return image->color() == Color(0, 0.5f, 1, 0); }, image.get()},
        {"slider", [&]() -> Tween& { return ValueTo(*slider, 7.0f, 0.5f); },
         [&] { return slider->value() == 7.0f; }, slider.get()},
        {"canvas group", [&]() -> Tween& { return AlphaTo(*group, 0.25f, 0.5f); },
         [&] { return group->alpha() == 0.25f; }, group.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TweenRef ref(&c.start());
        EXPECT_EQ(ref.get()->targetKey(), c.key);
        EXPECT_EQ(ref.get()->link(), object);
        Frames(5);
        EXPECT_TRUE(c.atEnd());
        EXPECT_FALSE(ref.active());
    }
    const TweenRef alive(&LocalMoveTo(*rect, {0, 0, 0}, 1.0f));
    // The image's own tweens have ended, and the running one is keyed by the rect although both
    // belong to the same object.
    EXPECT_EQ(manager.KillTarget(image.get()), 0);
    EXPECT_EQ(manager.KillTarget(rect), 1);
    EXPECT_FALSE(alive.active());
}

TEST_F(ShortcutTest, AScrollViewScrollsToANormalizedPosition) {
    // A 100 x 50 view over a 100 x 250 content, top edges aligned.
    auto viewObject = engine::SceneObject::CreateUI("view");
    viewObject->rectTransform()->SetSizeDelta({100, 50});
    auto view = viewObject->AddComponent<engine::ui::ScrollView>();
    auto content = engine::SceneObject::CreateUI("content", viewObject.get());
    auto* contentRect = content->rectTransform();
    contentRect->SetSizeDelta({100, 250});
    contentRect->SetPivot({0, 1});
    contentRect->SetAnchoredPosition({0, 50});
    // The view takes shared ownership of a RectTransform, so the plain pointer is turned back into
    // a shared one and cast to its type.
    view->SetContent(
        std::static_pointer_cast<engine::RectTransform>(contentRect->shared_from_this()));
    view->SetHorizontal(false);
    const float top = view->verticalNormalizedPosition();
    ScrollTo(*view, {0, 0.25f}, 0.5f).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0.25f, 1e-3f);
    // Makes sure the view did not start at the goal, in which case the check above would pass
    // without any scrolling.
    EXPECT_NE(top, 0.25f);
}

TEST_F(ShortcutTest, RotationsGoTheShortestWayOrMakeTheTurnsGiven) {
    auto& t = object->transform();
    // The shortest way ignores the whole turn in 450, so halfway is 45 and not 225.
    RotateTo(t, Vector3{0, 0, 450}, 1.0f).SetEase(Ease::Linear);  // = 90 degrees
    Frames(5);
    EXPECT_NEAR(t.eulerAngles().z, 45.0f, 1e-2f);
    Frames(5);
    manager.KillAll();

    // Back to no rotation, so that the second run starts from the same pose as the first.
    t.SetRotation(Quaternion::Identity());
    // Here the angle itself is blended: halfway is 225, and the end at 450 reads as 90 after a
    // full turn.
    RotateTo(t, Vector3{0, 0, 450}, 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(t.eulerAngles().z, 225.0f, 1e-2f);
    Frames(5);
    EXPECT_NEAR(t.eulerAngles().z, 90.0f, 1e-2f);

    LocalRotateTo(t, Vector3{0, 90, 0}, 0.5f);
    Frames(5);
    // Compares by the angle between the rotations, because one rotation can be written as
    // different sets of Euler angles.
    EXPECT_NEAR(Quaternion::Angle(t.localRotation(), Quaternion::Euler({0, 90, 0})), 0.0f, 0.1f);
    RotateTo(t, Quaternion::Euler({30, 0, 0}), 0.5f);
    Frames(5);
    EXPECT_NEAR(Quaternion::Angle(t.rotation(), Quaternion::Euler({30, 0, 0})), 0.0f, 0.1f);
}

TEST_F(ShortcutTest, AnOvershootingEaseGoesPastTheEndOfARotation) {
    auto& t = object->transform();
    RotateTo(t, Vector3{0, 0, 90}, 1.0f).SetEase(Ease::OutBack);
    // At 0.7 s OutBack is at about 1.08, which puts the angle near 97 degrees. A blend that held
    // progress at 1 would stop at 90 and fail.
    Frames(7);
    EXPECT_GT(t.eulerAngles().z, 90.5f);
}

TEST_F(ShortcutTest, DestroyingTheTargetStopsItsTweensQuietly) {
    int calls = 0;
    MoveTo(*rect, {0, 100, 0}, 1.0f).OnComplete([&calls] { ++calls; });
    ColorTo(*image, Color::Black(), 1.0f).OnUpdate([&calls] { ++calls; });
    Frames(2);
    // Both calls come from OnUpdate, one per frame; the move has not completed.
    EXPECT_EQ(calls, 2);
    // The tweens are linked to the child, so this also shows that destroying a parent reaches
    // them.
    parent->Destroy();
    // Twelve frames go past the one second both tweens would have needed, so a late completion or
    // update would raise the count.
    Frames(12);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(manager.activeCount(), 0);
}

}  // namespace
}  // namespace vantrel::tween
