// The basic UI controls on the engine's component model: slider state, button clicks through
// the engine's pointer path, listener lists, text rebuilds and the canvas scaler.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "support/TestEngine.h"

namespace vantrel::engine::ui {
namespace {

using engine::Engine;
using engine::SceneObject;

class ControlsTest : public test::TestEngine {};

// The listener records each reported value, so the list compared at the end shows which calls
// reported a change and which stayed silent.
TEST_F(ControlsTest, SliderClampsRoundsAndReportsChanges) {
    auto slider = SceneObject::CreateUI("s")->AddComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged().AddListener([&](float v) { heard.push_back(v); });
    slider->SetMaxValue(10.0f);
    slider->SetValue(12.0f);
    EXPECT_EQ(slider->value(), 10.0f);
    slider->SetValue(10.0f);  // unchanged: nobody is told
    // The value is 10 at this point and already whole, so switching rounding on reports nothing.
    // The following 3.4 is rounded to 3.
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3.0f);
    // 3 in a range of 0 to 10 is 0.3.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
    slider->SetMaxValue(2.0f);  // a smaller range pulls the value in
    EXPECT_EQ(slider->value(), 2.0f);
    slider->SetValueWithoutNotify(1.0f);
    // 12 was clamped to 10, 3.4 rounded to 3, and the smaller maximum pulled 3 down to 2. The
    // repeated 10 and the silent 1 are absent.
    EXPECT_EQ(heard, (std::vector<float>{10.0f, 3.0f, 2.0f}));
}

// A button with a listener of each kind, counting their calls.
struct CountingButton {
    // Must stay declared before the button, because members are initialised in this order and the
    // button is added to this object.
    std::shared_ptr<SceneObject> object = SceneObject::CreateUI("btn");
    std::shared_ptr<Button> button = object->AddComponent<Button>();
    int persistent = 0;
    int runtime = 0;
    // The listeners capture this, so the counters they raise belong to this very instance. It must
    // not be copied or moved, and must outlive any call of the listeners.
    CountingButton() {
        button->onClick().AddPersistentListener([this] { ++persistent; });
        button->onClick().AddListener([this] { ++runtime; });
    }
};

TEST_F(ControlsTest, InjectedClickRunsListenersOfALiveInteractableButton) {
    CountingButton counted;
    // Bound by reference: the names are the instance's own members, in declaration order, so the
    // counts seen here are those the listeners raise.
    auto& [object, button, persistent, runtime] = counted;

    engine::Input::InjectClick(object);
    // The injected click is handled while the frame runs, so the counts are read after it.
    Engine::Instance().RunFrame();
    EXPECT_EQ(runtime, 1);

    button->SetInteractable(false);
    engine::Input::InjectClick(object);
    Engine::Instance().RunFrame();
    EXPECT_EQ(runtime, 1);

    button->SetInteractable(true);
    // Drops the listener added at run time but keeps the persistent one, so from here on a press
    // can raise only the persistent count.
    button->onClick().RemoveAllListeners();
    object->SetActive(false);
    button->Press();  // an inactive button ignores presses
    object->SetActive(true);
    button->Press();
    EXPECT_EQ(runtime, 1);
    // One from the first click and one from the last press. The click while not interactable and
    // the press while inactive added nothing.
    EXPECT_EQ(persistent, 2);
}

TEST_F(ControlsTest, ACloneKeepsTheSceneListenersButNotThoseAddedAtRunTime) {
    CountingButton counted;
    auto& [object, button, persistent, runtime] = counted;

    auto copy = object->Clone()->GetComponent<Button>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->onClick().persistentListenerCount(), 1U);
    EXPECT_EQ(copy->onClick().listenerCount(), 0U);
    copy->Press();
    // The clone's copied listener still captures the original CountingButton, so pressing the
    // clone raises the original's counter.
    EXPECT_EQ(persistent, 1);
    EXPECT_EQ(runtime, 0);
    button->Press();
    EXPECT_EQ(runtime, 1);
}

// The listener uses its captures after removing itself from the list, so Invoke must keep the
// running callable alive. The one added meanwhile has to wait for the next Invoke.
TEST(UiEventTest, ListenerMayReplaceTheListWhileRunning) {
    UiEvent<> event;
    int first = 0;
    int second = 0;
    event.AddListener([&] {
        ++first;
        event.RemoveAllListeners();
        event.AddListener([&] { ++second; });
    });
    event.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    event.Invoke();
    EXPECT_EQ(second, 1);
    const ListenerId id = event.AddListener([] {});
    event.RemoveListener(id);
    EXPECT_EQ(event.listenerCount(), 1U);
}

TEST_F(ControlsTest, TextRebuildsOncePerFrameOfChanges) {
    auto text = SceneObject::CreateUI("t")->AddComponent<Text>();
    // Lets the first build happen, so that the count taken next is a settled starting point.
    Engine::Instance().RunFrame();
    const int before = text->rebuildCount();
    text->SetText("a");
    text->SetText("b");
    Engine::Instance().RunFrame();
    EXPECT_EQ(text->rebuildCount(), before + 1);
    // Setting the same text again is no change and must not cost a rebuild.
    text->SetText("b");
    Engine::Instance().RunFrame();
    EXPECT_EQ(text->rebuildCount(), before + 1);
    EXPECT_EQ(text->text(), "b");
}

TEST(CanvasScalerTest, MatchesWidthHeightOrABlend) {
    CanvasScaler scaler;
    scaler.SetReferenceResolution({1000.0f, 500.0f});
    // Width gives 2000 / 1000 = 2 and height 2000 / 500 = 4. The default match follows the width,
    // and a match of 1 the height.
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(2000, 2000), 2.0f);
    scaler.SetMatchWidthOrHeight(1.0f);
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(2000, 2000), 4.0f);
    scaler.SetMatchWidthOrHeight(0.5f);
    // The ratios are 2 for width and 0.5 for height. The blend is geometric, the root of 2 * 0.5 =
    // 1; a plain average would give 1.25.
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(2000, 250), 1.0f);
    // Out of range, so it is clamped to 1.
    scaler.SetMatchWidthOrHeight(7.0f);
    EXPECT_EQ(scaler.matchWidthOrHeight(), 1.0f);
    scaler.SetScaleMode(ScaleMode::ConstantPixelSize);
    EXPECT_EQ(scaler.ScaleFactorFor(2000, 2000), 1.0f);
}

}  // namespace
}  // namespace vantrel::engine::ui
