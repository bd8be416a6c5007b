// The money counter on a fixed clock: the pause, the eight steps and the lost remainder, a
// restart during a count, no steps while the game is paused, zero steps, and the text destroyed
// under a running count.
#include "ui/UIMoney.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaState.h"
#include "support/TestHost.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui {
namespace {

using engine::Engine;
using engine::Time;

constexpr double kStep = 0.02;

class UIMoneyTest : public test::TestHost {
  protected:
    void SetUp() override {
        Time::SetFixedStep(kStep);
        auto o = engine::SceneObject::CreateUI("gold");
        text = o->AddComponent<engine::ui::Text>();
        money = o->AddComponent<UIMoney>();
        money->moneyText = text;
    }

    /// Runs `seconds` of frames and returns each newly shown text with the game time of the
    /// frame that showed it.
    std::vector<std::pair<double, std::string>> Run(double seconds) {
        std::vector<std::pair<double, std::string>> shown;
        const double start = Time::time();
        std::string last = text->text();
        for (long i = 0; i < std::lround(seconds / kStep); ++i) {
            Engine::Instance().RunFrame();
            if (text->text() != last) {
                last = text->text();
                shown.emplace_back(Time::time() - start, last);
            }
        }
        return shown;
    }

    std::shared_ptr<engine::ui::Text> text;
    std::shared_ptr<UIMoney> money;
};

TEST_F(UIMoneyTest, ShowsTheStartThenEightStepsAfterThePause) {
    money->goldAnim(100, 80);
    EXPECT_EQ(text->text(), "100");
    const auto shown = Run(2.0);
    ASSERT_EQ(shown.size(), 8u);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        EXPECT_EQ(shown[k].second, std::to_string(110 + 10 * k));
        // Within one frame of 0.8 s, 0.9 s, ... (the clock's steps are not exact in float).
        EXPECT_NEAR(shown[k].first, 0.8 + 0.1 * static_cast<double>(k), kStep + 1e-6) << k;
    }
    EXPECT_FALSE(money->isStart);
    EXPECT_EQ(money->index, 0);
    EXPECT_FLOAT_EQ(money->cdTime, UIMoney::kPauseTime);
}

TEST_F(UIMoneyTest, RemainderOfTheDivisionIsNeverShown) {
    struct Case {
        int start, added;
        const char* last;
    };
    for (const Case& c : {Case{100, 20, "116"}, Case{0, -17, "-16"}, Case{5, 7, "5"}}) {
        money->goldAnim(c.start, c.added);
        Run(2.0);
        EXPECT_EQ(text->text(), c.last) << c.start << " + " << c.added;
    }
}

TEST_F(UIMoneyTest, RestartDuringACountKeepsItsStepsAndPause) {
    money->goldAnim(0, 80);
    Run(1.0);  // steps at 0.8 and 0.9 s have run
    ASSERT_EQ(money->index, 2);
    money->goldAnim(1000, 8);
    EXPECT_EQ(text->text(), "1000");
    Run(1.0);
    // The six steps left, one each, 0.1 s apart from where the count was.
    EXPECT_EQ(text->text(), "1006");
    EXPECT_FALSE(money->isStart);
}

TEST_F(UIMoneyTest, GameTimeDrivesTheCount) {
    money->goldAnim(0, 8);
    Time::SetTimeScale(0.0f);
    EXPECT_TRUE(Run(2.0).empty());
    Time::SetTimeScale(2.0f);
    Run(0.5);  // 1 s of game time: past the pause
    EXPECT_NE(text->text(), "0");
    Run(1.0);
    EXPECT_EQ(text->text(), "8");
}

TEST_F(UIMoneyTest, ZeroStepsCountsOnceWithAStepOfZero) {
    money->maxTimes = 0;
    money->goldAnim(50, 1000);
    EXPECT_EQ(money->addMoney, 0);
    Run(2.0);
    EXPECT_EQ(text->text(), "50");
    EXPECT_FALSE(money->isStart);
}

TEST_F(UIMoneyTest, CopyShowsInItsOwnText) {
    auto copy = money->sceneObject().Clone(nullptr)->GetComponent<UIMoney>();
    ASSERT_NE(copy->moneyText, text);
    copy->goldAnim(7, 0);
    EXPECT_EQ(copy->moneyText->text(), "7");
    EXPECT_EQ(text->text(), "");
}

TEST_F(UIMoneyTest, AmountsStopAtTheEndsOfTheRange) {
    money->goldAnim(2147483600, 800);
    Run(2.0);
    EXPECT_EQ(text->text(), "2147483647");
}

class UIMoneyScript : public test::TestHost {
  protected:
    lua::LuaState& state = StartScripts();
};

TEST_F(UIMoneyScript, ScriptsDriveTheCounterAndSurviveALostText) {
    Time::SetFixedStep(kStep);
    state.DoString(R"(
        local o = SceneObject.CreateUI("gold")
        local text = o:AddComponent("Text")
        money = o:AddComponent("UIMoney")
        assert(money.moneyText == nil and money.maxTimes == 8)
        money.moneyText = text
        money:goldAnim(10, 16)
        assert(text.text == "10" and money.isStart and money.addMoney == 2)
        assert(not pcall(function() money.maxTimes = 3 end))
        assert(not pcall(function() money.moneyText = o end))
        text:Destroy()
        assert(money.moneyText == nil)
        money:goldAnim(20, 16)
    )");
    Engine::Instance().RunFrames(100);
    state.DoString(R"(
        assert(money.startMoney == 36 and not money.isStart)
        money.sceneObject:Destroy()
        assert(not pcall(function() money:goldAnim(1, 1) end))
    )");
    Engine::Instance().RunFrames(2);
}

}  // namespace
}  // namespace vantrel::ui
