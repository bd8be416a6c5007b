// Press feedback: scaling on unscaled time, the flash and its end, no feedback, the drag
// hand-over of a flashing entry to its scroll view with the canvas group letting the pointer
// through, the "buttons" guard, and presses on effects that lost their image or their object.
#include "ui/ClickEffect.h"

#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/ScrollFixture.h"
#include "platform/lua/LuaState.h"
#include "platform/tween/TweenManager.h"

namespace vantrel::ui {
namespace {

using engine::Color;
using engine::Input;

class ClickEffectTest : public engine::ui::testing::ScrollFixture {
  protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        view->SetInertia(false);
        group = entry->AddComponent<engine::ui::CanvasGroup>();
        effect = entry->AddComponent<ClickEffect>();
        effect->flashBackgroundView = view;
        Frames(1);
    }
    float Scale() const { return entry->transform().localScale().x; }
    static void ExpectColor(Color got, Color want) {
        EXPECT_NEAR(got.r, want.r, 1e-3f);
        EXPECT_NEAR(got.g, want.g, 1e-3f);
        EXPECT_NEAR(got.b, want.b, 1e-3f);
        EXPECT_NEAR(got.a, want.a, 1e-3f);
    }
    /// Presses at the entry, drags 30 up in three frames and holds; returns before releasing.
    void DragAndHold() {
        Input::InjectPointerDown(0, {50, 10});
        Frames(1);
        for (int i = 1; i <= 3; ++i) {
            Input::InjectPointerMove(0, {50, 10.0f + 10.0f * static_cast<float>(i)});
            Frames(1);
        }
    }
    void Release() {
        Input::InjectPointerUp(0, {50, 40});
        Frames(1);
    }

    std::shared_ptr<engine::ui::CanvasGroup> group;
    std::shared_ptr<ClickEffect> effect;
};

TEST_F(ClickEffectTest, ScalePlaysOnUnscaledTimeAndEndsAtOne) {
    effect->SetType(1);
    engine::Time::SetTimeScale(0.0f);
    const engine::PointerEvent e;
    effect->OnPointerDown(e);
    Frames(3);  // 0.3 s, past the 0.2 s of the way down
    EXPECT_NEAR(Scale(), 0.9f, 1e-4f);
    effect->OnPointerUp(e);
    Frames(2);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    // Press and release in one frame: the way back wins, whatever the way down had done.
    effect->OnPointerDown(e);
    Frames(1);
    EXPECT_LT(Scale(), 1.0f);
    effect->OnPointerDown(e);
    effect->OnPointerUp(e);
    Frames(2);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    EXPECT_EQ(tween::TweenManager::Instance().activeCount(), 0) << "no tween left waiting";
}

TEST_F(ClickEffectTest, FlashGoesThereAndBackUntilTheRelease) {
    effect->SetType(2);
    effect->flashTime = 1.0f;
    engine::Time::SetTimeScale(0.0f);
    const engine::PointerEvent e;
    entryImage->SetColor({0, 0, 0, 1});
    effect->OnPointerDown(e);
    ExpectColor(entryImage->color(), effect->flashStartColor);
    Frames(5);
    ExpectColor(entryImage->color(), effect->flashEndColor);
    Frames(5);
    ExpectColor(entryImage->color(), effect->flashStartColor);
    Frames(2);
    effect->OnPointerUp(e);
    ExpectColor(entryImage->color(), effect->flashStartColor);
    Frames(3);
    ExpectColor(entryImage->color(), effect->flashStartColor);
    EXPECT_FALSE(effect->tweener.active());
}

TEST_F(ClickEffectTest, NoneGivesNoFeedbackAndSendsNothing) {
    // A table that would hear the events if the effect forwarded them.
    lua::LuaState state;
    state.DoString("heard = 0; t = { onPointerDown = function() heard = heard + 1 end }");
    effect->luaTab = state.GetTable("t");
    entryImage->SetColor({0.2f, 0.2f, 0.2f, 1});
    Input::InjectClick(entry);
    Frames(3);
    DragAndHold();
    Release();
    EXPECT_EQ(state.GetGlobal("heard").AsInteger(), 0);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    ExpectColor(entryImage->color(), {0.2f, 0.2f, 0.2f, 1});
    EXPECT_FLOAT_EQ(Y(), 50.0f) << "only flashing entries hand drags on";
}

TEST_F(ClickEffectTest, DraggingAFlashingEntryScrollsTheView) {
    effect->SetType(2);
    DragAndHold();
    EXPECT_FLOAT_EQ(Y(), 80.0f);
    EXPECT_FALSE(group->blocksRaycasts()) << "the pointer passes through while dragging";
    EXPECT_FALSE(effect->tweener.active()) << "the drag ended the flash";
    ExpectColor(entryImage->color(), effect->flashStartColor);
    Release();
    EXPECT_TRUE(group->blocksRaycasts());
}

TEST_F(ClickEffectTest, UnderAnObjectNamedButtonsTheFlashStaysAndTheViewKeepsStill) {
    content->SetName("buttons");
    effect->SetType(2);
    DragAndHold();
    EXPECT_FLOAT_EQ(Y(), 50.0f);
    EXPECT_TRUE(effect->tweener.active());
    EXPECT_TRUE(group->blocksRaycasts());
    Release();
    EXPECT_FALSE(effect->tweener.active());
    ExpectColor(entryImage->color(), effect->flashStartColor);
}

TEST_F(ClickEffectTest, PressesAfterLosingImageViewOrObject) {
    effect->SetType(2);
    entryImage->Destroy();
    const engine::PointerEvent e;
    effect->OnPointerDown(e);
    EXPECT_TRUE(log.Contains("no image to flash on \"entry\""));
    EXPECT_THROW(effect->SetType(3), std::invalid_argument);
    // An image added after the effect is found at the press.
    auto late = Rect("late", 0, 0, 10, 10);
    auto lateEffect = late->AddComponent<ClickEffect>();
    lateEffect->SetType(2);
    auto lateImage = late->AddComponent<engine::ui::Image>();
    lateImage->SetColor({0, 0, 0, 1});
    log.Clear();
    lateEffect->OnPointerDown(e);
    ExpectColor(lateImage->color(), lateEffect->flashStartColor);
    EXPECT_TRUE(lateEffect->tweener.active());
    EXPECT_TRUE(log.lines().empty());
    lateEffect->OnPointerUp(e);
    // A flashing entry whose view went: the drag goes nowhere.
    auto other = Rect("other", 0, 0, 100, 50);
    other->AddComponent<engine::ui::Image>();
    auto otherEffect = other->AddComponent<ClickEffect>();
    otherEffect->SetType(2);
    auto lonelyView = Rect("lonely", 0, 0, 10, 10)->AddComponent<engine::ui::ScrollView>();
    otherEffect->flashBackgroundView = lonelyView;
    lonelyView->sceneObject().Destroy();
    lonelyView.reset();
    Frames(1);
    Input::InjectPointerDown(0, {50, 10});
    Frames(1);
    Input::InjectPointerMove(0, {50, 40});
    Frames(1);
    // The object goes while its flash plays and the pointer is still down.
    other->Destroy();
    Frames(2);
    Input::InjectPointerUp(0, {50, 40});
    Frames(2);
    EXPECT_EQ(tween::TweenManager::Instance().activeCount(), 0);
}

}  // namespace
}  // namespace vantrel::ui
