// Loop effects on a fixed clock: the sway from its offset and back without a jump, the pulse
// between two scales, the wobble and bob, the blink of an image and a text, stop and start in every
// order (twice, after a stop, after the object is gone), and the loops started when a copy
// wakes.
#include "ui/UILoopEffect.h"

#include <gtest/gtest.h>

#include "WidgetScriptTest.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/TweenManager.h"

namespace vantrel::ui {
namespace {

using Config = UILoopEffect::Config;
using Type = UILoopEffect::Config::Type;
using engine::SceneObject;

class UILoopEffectTest : public testing::WidgetScriptTest {
  protected:
    void SetUp() override {
        WidgetScriptTest::SetUp();
        tween::TweenManager::Instance().KillAll();
        object = SceneObject::CreateUI("badge");
        effect = object->AddComponent<UILoopEffect>();  // wakes with no configs
    }
    void TearDown() override {
        tween::TweenManager::Instance().KillAll();
        WidgetScriptTest::TearDown();
    }
    /// Runs frames up to `seconds` after the start (steps of 0.1 s).
    void At(double seconds) {
        while (engine::Time::time() - start_ < seconds - 1e-6) {
            Frames(1);
        }
    }
    void Start(std::vector<Config> configs) {
        effect->configs = std::move(configs);
        effect->start();
        start_ = engine::Time::time();
    }
    float X() const { return object->rectTransform()->anchoredPosition().x; }
    float ScaleX() const { return object->transform().localScale().x; }

    std::shared_ptr<SceneObject> object;
    std::shared_ptr<UILoopEffect> effect;
    double start_ = 0.0;
};

TEST_F(UILoopEffectTest, MoveXSwingsBackFromItsOffsetAndRepeatsWithoutAJump) {
    Start({{Type::MoveX, 10.0f, 20.0f, 1.0f}});
    EXPECT_FLOAT_EQ(X(), 10.0f);
    float lowest = X();
    float highest = X();
    for (const double t : {1.0, 2.0, 3.0, 4.0}) {
        const double from = engine::Time::time();
        while (engine::Time::time() - from < 1.0 - 1e-6) {
            Frames(1);
            lowest = std::min(lowest, X());
            highest = std::max(highest, X());
        }
        At(t);
        EXPECT_NEAR(X(), static_cast<int>(t) % 2 == 1 ? -10.0f : 10.0f, 1e-3f) << t;
    }
    EXPECT_NEAR(lowest, -10.0f, 1e-3f);
    EXPECT_NEAR(highest, 10.0f, 1e-3f);
    EXPECT_EQ(object->rectTransform()->anchoredPosition().y, 0.0f);
}

TEST_F(UILoopEffectTest, ScalePulsesOneCyclePerSecond) {
    Start({{Type::Scale, 1.0f, 1.1f, 0.5f}});
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    for (const double t : {0.5, 1.0, 1.5, 2.0}) {
        At(t);
        EXPECT_NEAR(ScaleX(), static_cast<int>(t * 2) % 2 == 1 ? 1.1f : 1.0f, 1e-4f) << t;
        EXPECT_FLOAT_EQ(object->transform().localScale().z, ScaleX());
    }
}

TEST_F(UILoopEffectTest, RotateAndMoveYTurnAndBobAroundTheirRest) {
    object->rectTransform()->SetAnchoredPosition({3, 5});
    Start({{Type::Rotate, -10.0f, 10.0f, 1.0f}, {Type::MoveY, 2.0f, 4.0f, 1.0f}});
    EXPECT_NEAR(object->transform().localEulerAngles().z, 350.0f, 1e-3f);
    EXPECT_FLOAT_EQ(object->rectTransform()->anchoredPosition().y, 7.0f);
    At(1.0);
    EXPECT_NEAR(object->transform().localEulerAngles().z, 10.0f, 1e-2f);
    EXPECT_NEAR(object->rectTransform()->anchoredPosition().y, 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(object->rectTransform()->anchoredPosition().x, 3.0f);
}

TEST_F(UILoopEffectTest, AlphaBlinksTheImageAndTheText) {
    auto image = object->AddComponent<engine::ui::Image>();
    auto text = object->AddComponent<engine::ui::Text>();
    Start({{Type::Alpha, 0.2f, 0.8f, 0.5f}, {Type::Unknown, 5.0f, 5.0f, 1.0f}});
    EXPECT_EQ(effect->sequences.size(), 2u);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);  // nothing is set first
    At(0.5);
    EXPECT_NEAR(image->color().a, 0.2f, 1e-4f);
    EXPECT_NEAR(text->color().a, 0.2f, 1e-4f);
    At(0.9);
    EXPECT_GT(image->color().a, 0.7f);  // on its way to the second alpha
    EXPECT_NEAR(text->color().a, image->color().a, 1e-6f);
    // Each run fades from the alpha the first run began at (the tweens keep their start).
    At(1.5);
    EXPECT_NEAR(image->color().a, 0.2f, 1e-4f);
    EXPECT_NEAR(text->color().a, 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(UILoopEffectTest, StopAndStartInAnyOrder) {
    auto& tweens = tween::TweenManager::Instance();
    const std::vector<Config> sway = {{Type::MoveX, 10.0f, 20.0f, 1.0f}};
    Start(sway);
    effect->start();  // again: the first loops are stopped, not left running
    EXPECT_EQ(tweens.activeCount(), 1);
    At(0.5);
    const float held = X();
    effect->stop();
    effect->stop();
    EXPECT_FALSE(effect->valid);
    EXPECT_TRUE(effect->sequences.empty());
    At(1.5);
    EXPECT_EQ(X(), held);
    EXPECT_EQ(tweens.activeCount(), 0);
    // A new start begins from the current pose: the rest moves by the offset again.
    effect->start();
    EXPECT_TRUE(effect->valid);
    EXPECT_FLOAT_EQ(X(), held + 10.0f);
    // Destroying the component ends its loops; stop and start on it then do no harm.
    effect->Destroy();
    EXPECT_EQ(tweens.activeCount(), 0);
    effect->stop();
    effect->start();
    Frames(2);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(UILoopEffectTest, ScriptsStartAndStopAndMisuseDoesNoHarm) {
    state.SetGlobal("effect", effect);
    Lua(R"(
        local c = UILoopEffectConfig.new()
        assert(c.time == 1 and c.type == UILoopEffectType.Unknown)
        c.type = UILoopEffectType.Scale
        c.a, c.b = 1, 2
        assert(not pcall(function() c.type = 9 end))
        effect.configs = {c}
        effect:start()
        effect:start()
        assert(effect.runningCount == 1 and effect.valid)
        effect:stop()
        effect:stop()
        assert(effect.runningCount == 0 and not effect.valid)
        effect:start()
        effect.sceneObject:Destroy()
        assert(not pcall(function() effect:start() end))
        assert(not pcall(function() effect:stop() end))
    )");
    Frames(3);
    EXPECT_EQ(tween::TweenManager::Instance().activeCount(), 0);
}

TEST_F(UILoopEffectTest, CopyStartsItsOwnLoopsWhenItWakes) {
    Start({{Type::Scale, 1.0f, 2.0f, 1.0f}});
    auto copy = object->Clone(nullptr);
    auto copied = copy->GetComponent<UILoopEffect>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->configs.size(), 1u);
    EXPECT_EQ(copied->sequences.size(), 1u);
    EXPECT_NE(copied->sequences.front(), effect->sequences.front());
    copied->stop();
    EXPECT_EQ(tween::TweenManager::Instance().activeCount(), 1);  // the original's
}

}  // namespace
}  // namespace vantrel::ui
