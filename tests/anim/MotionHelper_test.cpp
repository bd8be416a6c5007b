// The tween facade from the scripts, under a fixed 0.05 s frame: the timings, callbacks and
// kills of its operations, and what happens when scripts misuse it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "anim/AnimBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaError.h"
#include "platform/lua/LuaState.h"
#include "platform/tween/TweenManager.h"
#include "support/TestHost.h"
#include "ui/UIRichText.h"

namespace vantrel::anim {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class MotionHelperTest : public test::TestHost {
  protected:
    void SetUp() override {
        engine::Time::SetFixedStep(0.05);
        tween::TweenManager::Instance().KillAll();
        tween::TweenManager::Instance().SeedRandom(3);
        lua::RegisterEngineBindings(*state);
        RegisterAnimBindings(*state);
        state->DoString(R"lua(
            journal = {}
            function note(s) journal[#journal + 1] = tostring(s) end
            mh = CMotionHelper.new()
        )lua");
        go = SceneObject::CreateUI("go");
        state->SetGlobal("go", go);
    }
    void TearDown() override {
        tween::TweenManager::Instance().KillAll();
        TestHost::TearDown();
    }
    void Run(const std::string& code) { state->DoString(code); }
    std::string Journal() {
        return state->CallGlobalFor<std::string>("table.concat", state->GetTable("journal"),
                                                 std::string(" "));
    }
    std::string ErrorOf(const std::string& code) {
        try {
            state->DoString(code);
        } catch (const lua::ScriptError& e) {
            return e.what();
        }
        return "";
    }
    engine::RectTransform& rect() { return *go->rectTransform(); }

    // Declared before state and so destroyed after it: messages logged while the Lua state closes
    // are still captured.
    engine::LogCapture log;
    // Held by pointer so that a test can close the state while tweens made from it are still
    // running.
    std::unique_ptr<lua::LuaState> state = std::make_unique<lua::LuaState>();
    std::shared_ptr<SceneObject> go;
};

TEST_F(MotionHelperTest, MoveFromJumpsToTheEndAndComesBackThenCallsWithTheObject) {
    go->transform().SetPosition({1, 2, 3});
    Run(R"lua(
        tw = mh:MoveXYZ(go, Vector3.new(10, 0, 0), 1, 0.5,
                        function(o) note(o == go and "arrived" or "wrong object") end, true)
    )lua");
    // No frame has run yet: with the last argument true, the move starts at the given point and
    // ends where the object stood.
    EXPECT_EQ(go->transform().position(), Vector3(10, 0, 0));
    Frames(5);
    // 0.25 s is half of the 0.5 s, so x is midway between 10 and 1, at 5.5.
    EXPECT_NEAR(go->transform().position().x, 5.5f, 1e-3f);
    Frames(5);
    EXPECT_EQ(Journal(), "arrived");
    EXPECT_NEAR(Vector3::Distance(go->transform().position(), {1, 2, 3}), 0.0f, 1e-4f);
    // Run throws on a script error, so this also checks that the handle of a finished tween still
    // takes Kill, SetEase and Pause without raising.
    Run("assert(not tw.active) mh:Kill(tw) tw:Kill() tw:SetEase(3):Pause()");
}

TEST_F(MotionHelperTest, LoopsForEverNeverCallBack) {
    go->AddComponent<engine::ui::Image>();
    Run(R"lua(
        mh:LocalMoveLoop(go, Vector3.new(5, 0, 0), 1, 0.1, function() note("move") end, -1)
        mh:TweenColorLoop(go, Color.new(0, 0, 0, 1), 0.1, -1, function() note("colour") end)
    )lua");
    Frames(100);
    EXPECT_EQ(Journal(), "");
}

TEST_F(MotionHelperTest, LoopTweenHandsEveryValueOverIncludingTheLoops) {
    Run(R"lua(
        values = {}
        mh:LoopTween(nil, 0, 10, 0.1, 0, 2, 1, false, function(v) values[#values + 1] = v end)
    )lua");
    // A round of 0.1 s is two frames and the second round runs back, giving 5, 10, 5, 0. The two
    // frames beyond those four would reveal a surplus call in the count.
    Frames(6);
    Run(R"lua(
        local want = {5, 10, 5, 0}
        assert(#values == #want, "got " .. #values .. " values")
        for i, v in ipairs(want) do assert(math.abs(values[i] - v) < 1e-3, i .. ": " .. values[i]) end
    )lua");
}

TEST_F(MotionHelperTest, RectOperations) {
    Run(R"lua(
        mh:Scale(go, Vector2.new(2, 2), 1, 0.2, function() note("scaled") end)
        mh:Size(go, Vector2.new(30, 40), 1, 0.2, nil)
        mh:Move(go, Vector2.new(7, 8), 1, 0.2, nil)
    )lua");
    Frames(4);
    // The script passes a Vector2, so the z scale ends at 0.
    EXPECT_EQ(go->transform().localScale(), Vector3(2, 2, 0));
    EXPECT_EQ(rect().sizeDelta(), Vector2(30, 40));
    EXPECT_EQ(rect().anchoredPosition(), Vector2(7, 8));
    EXPECT_EQ(Journal(), "scaled");

    // A scroll view's content: x to -position, or y to +position; no argument to the callback.
    Run(R"lua(
        mh:ScrollRectSlideTo(go.rectTransform, 1, 300, 0.2, function(...) note(select("#", ...)) end)
    )lua");
    Frames(4);
    // y keeps the 8 from the earlier move; the next slide, with 0 in place of 1, changes y and
    // leaves x at -300.
    EXPECT_EQ(rect().anchoredPosition(), Vector2(-300, 8));
    Run("mh:ScrollRectSlideTo(go.rectTransform, 0, 300, 0.2)");
    Frames(4);
    EXPECT_EQ(rect().anchoredPosition(), Vector2(-300, 300));
    EXPECT_EQ(Journal(), "scaled 0");
}

TEST_F(MotionHelperTest, FlyXYZFollowsItsTimeline) {
    Run(R"lua(
        mh:FlyXYZ(go, Vector3.new(0, 0, 0), Vector3.new(5, 5, 0), Vector3.new(10, 0, 0),
                  0.5, 0.3, 1, function(o) note(o == go and "landed" or "?") end)
    )lua");
    auto& t = go->transform();
    EXPECT_FALSE(go->activeSelf());
    Frames(11);  // 0.55 s: the path has begun, the object is still hidden
    EXPECT_FALSE(go->activeSelf());
    EXPECT_GT(t.position().x, 0.0f);
    Frames(4);  // 0.75 s
    EXPECT_TRUE(go->activeSelf());
    EXPECT_NEAR(t.localScale().x, 1.2f, 1e-4f);
    Frames(3);  // 0.9 s: half of the pop
    EXPECT_NEAR(t.localScale().x, 1.1f, 1e-3f);
    EXPECT_EQ(Journal(), "");
    Frames(3);  // 1.05 s
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-4f);
    // The callback belongs to the end of the pop and not of the flight: the path takes 1 s after
    // the 0.5 s wait, so it runs until 1.5 s.
    EXPECT_EQ(Journal(), "landed");
    EXPECT_LT(t.position().x, 10.0f) << "still flying";
    Frames(9);  // 1.5 s
    EXPECT_NEAR(Vector3::Distance(t.position(), {10, 0, 0}), 0.0f, 1e-3f);
}

TEST_F(MotionHelperTest, MoveAndScaleEndTogetherAndKillTheMove) {
    Run(R"lua(
        tw = mh:MoveAndScale(go, Vector3.new(4, 0, 0), Vector3.new(3, 3, 3), 0.2, 1,
                             function() note(tw.active and "move active" or "move done") end)
    )lua");
    // tw is a global, set when the call returns and read by the callback on the fourth frame. The
    // move is no longer active by then, although both were given the same time.
    Frames(4);
    EXPECT_NEAR(go->transform().position().x, 4.0f, 1e-4f);
    EXPECT_EQ(go->transform().localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(Journal(), "move done");
}

TEST_F(MotionHelperTest, TypingShowsDigitsForTheRestAndChineseTextHidesThem) {
    auto label = go->AddComponent<engine::ui::Text>();
    Run(R"lua(mh:Text(go, "abcd", 1, function(o) note("typed") end))lua");
    Frames(10);  // half the time: three quarters typed under the default ease (OutQuad)
    const std::string half = label->text();
    ASSERT_EQ(half.size(), 4u);
    EXPECT_EQ(half.substr(0, 3), "abc");
    EXPECT_TRUE(isdigit(half[3])) << half;
    Frames(10);
    EXPECT_EQ(label->text(), "abcd");
    EXPECT_EQ(Journal(), "typed");

    Run(R"lua(
        tw = mh:ChineseText(go, "<b>xyzw</b>", 1, nil, true, 1)
        assert(mh:ChineseText(SceneObject.Create("plain"), "x", 1, nil, true, 1) == nil)
    )lua");
    Frames(10);
    EXPECT_EQ(label->text(), "<b>xy</b>");
    Run("mh:Kill(tw)");
    Frames(10);
    EXPECT_EQ(label->text(), "<b>xy</b>") << "killing stops the typing";
}

TEST_F(MotionHelperTest, TypingKeepsWholeOnlyTheTagsOfTheTextComponent) {
    struct Case {
        bool richTextWidget;
        const char* to;
        const char* halfway;  // at half the time, with the Linear ease
    };
    const Case cases[] = {
        {false, "HP < 50 and MP > 10", "HP < 50 a"},
        {false, "<color=red>HP</color> < 50", "<color=red>HP</color> "},
        {false, "<outline=1,0,#000>HP</outline>", "<outline=1,0,#0"},
        {true, "<outline=1,0,#000>HP</outline> < 50", "<outline=1,0,#000>HP</outline> "},
        {true, "<b>HP</b> <click>< 50</click>", "<b>HP</b> <click></click>"},
    };
    for (const Case& c : cases) {
        auto o = SceneObject::CreateUI("label");
        std::shared_ptr<engine::ui::Text> label;
        if (c.richTextWidget) {
            label = o->AddComponent<ui::UIRichText>();
        } else {
            label = o->AddComponent<engine::ui::Text>();
        }
        state->SetGlobal("label", o);
        state->SetGlobal("to", std::string(c.to));
        Run("mh:ChineseText(label, to, 1, nil, true, 1)");
        Frames(10);
        EXPECT_EQ(label->text(), c.halfway) << c.to;
        Frames(10);
        EXPECT_EQ(label->text(), c.to);
    }
}

TEST_F(MotionHelperTest, FadeGroupTweensTheCanvasGroupAfterItsDelay) {
    EXPECT_NE(ErrorOf("mh:FadeGroup(go, 0, 1)"), "") << "no canvas group";
    auto group = go->AddComponent<engine::ui::CanvasGroup>();
    Run(R"lua(mh:FadeGroup(go, 0.2, 0.2, 0.1, function(o) note(o.name) end))lua");
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    Frames(1);  // a quarter of the way in time, OutQuad (the default ease): 0.4375 of the fade
    EXPECT_NEAR(group->alpha(), 0.65f, 1e-4f);
    Frames(3);
    EXPECT_NEAR(group->alpha(), 0.2f, 1e-4f);
    EXPECT_EQ(Journal(), "go");
}

TEST_F(MotionHelperTest, NumberCallsOnceAtTheEndAndEmptyIsATimer) {
    Run(R"lua(
        mh:Number(0, 100, 2, function(v) note(v) end)
        mh:Empty(42, 0.5, function(...) note("timer " .. select("#", ...)) end)
    )lua");
    // The timer's 0.5 s is ten frames and Number's 2 s is forty, so the checks fall one frame
    // before each end and on it.
    Frames(9);
    EXPECT_EQ(Journal(), "");
    Frames(1);
    EXPECT_EQ(Journal(), "timer 0");
    Frames(29);
    EXPECT_EQ(Journal(), "timer 0");
    Frames(1);
    EXPECT_EQ(Journal(), "timer 0 100");
}

// A panel with an image, two labels, and a plain child holding a third label.
class FadeTest : public MotionHelperTest {
  protected:
    void SetUp() override {
        MotionHelperTest::SetUp();
        go->SetName("panel");
        go->AddComponent<engine::ui::Image>()->SetColor({1, 0, 0, 0.5f});
        for (const char* name : {"a", "b"}) {
            SceneObject::CreateUI(name, go.get())->AddComponent<engine::ui::Text>();
        }
        auto plain = SceneObject::CreateUI("plain", go.get());
        SceneObject::CreateUI("c", plain.get())->AddComponent<engine::ui::Text>();
    }
    std::shared_ptr<engine::ui::Graphic> GraphicAt(const char* path) {
        auto o = std::string(path).empty() ? go : go->Find(path);
        if (auto image = o->GetComponent<engine::ui::Image>()) {
            return image;
        }
        return o->GetComponent<engine::ui::Text>();
    }
};

TEST_F(FadeTest, FadeOutAndFadeInReachEveryGraphicOfTheTree) {
    Run("mh:FadeOut(go, 0.2)");
    // One tween for each graphic: the panel's image and the labels a, b and c. The plain child
    // adds none.
    EXPECT_EQ(tween::TweenManager::Instance().activeCount(), 4);
    EXPECT_EQ(GraphicAt("")->color(), Color(1, 0, 0, 1)) << "alpha 1 at once, colour kept";
    Frames(2);
    // Half the time under OutQuad is 0.75 of the way from 1 to 0, which leaves 0.25.
    EXPECT_NEAR(GraphicAt("plain/c")->color().a, 0.25f, 1e-3f);
    Frames(2);
    for (const char* path : {"", "a", "b", "plain/c"}) {
        EXPECT_EQ(GraphicAt(path)->color().a, 0.0f) << path;
    }
    Run("mh:FadeIn(go, 0.2)");
    EXPECT_EQ(GraphicAt("a")->color().a, 0.0f);
    Frames(4);
    EXPECT_EQ(GraphicAt("plain/c")->color().a, 1.0f);
}

TEST_F(FadeTest, FadeOutDelayCallsBackOncePerFadedObject) {
    Run(R"lua(mh:FadeOutDelay(go, 0.1, 0.2, function(o) note(o.name) end))lua");
    // 0.15 s lies inside the 0.2 s delay; the 0.1 s fade then ends at 0.3 s, on the sixth frame.
    Frames(3);
    EXPECT_EQ(GraphicAt("b")->color().a, 1.0f) << "still waiting";
    Frames(3);
    EXPECT_EQ(Journal(), "panel a b c");
    EXPECT_EQ(tween::TweenManager::Instance().activeCount(), 0);
}

TEST_F(MotionHelperTest, KillsStopTweensWithoutCallbacks) {
    auto image = go->AddComponent<engine::ui::Image>();
    Run(R"lua(
        mh:LocalMove(go, Vector3.new(5, 0, 0), 1, 1, function() note("move") end)
        mh:ShakeRotate(go, 1, 20)
        mh:Size(go, Vector2.new(5, 5), 1, 1, function() note("size") end)
        mh:TweenColor(go, Color.new(0, 0, 0, 1), 1, function() note("colour") end)
        mh:Pause(go)
    )lua");
    Frames(2);
    Run("mh:KillAllTransTween(go)");
    const Vector3 held = go->transform().localPosition();
    Frames(20);
    EXPECT_EQ(go->transform().localPosition(), held);
    EXPECT_EQ(image->color(), Color::Black()) << "the colour tween went on";
    EXPECT_EQ(Journal(), "colour");

    Run(R"lua(
        mh:LocalMove(go, Vector3.new(9, 0, 0), 1, 1, function() note("move") end)
        mh:Number(0, 1, 1, function() note("number") end)
        mh:KillAll()
    )lua");
    Frames(30);
    EXPECT_EQ(Journal(), "colour");
    EXPECT_EQ(tween::TweenManager::Instance().activeCount(), 0);
}

TEST_F(MotionHelperTest, ReleasedCallbacksAndDestroyedTargetsAreSkipped) {
    auto slider = go->AddComponent<engine::ui::Slider>();
    Run(R"lua(
        local f = function() note("released one ran") end
        mh:DoValue(go, 1, 0.2, f)
        vantrel.release(f)
        other = SceneObject.Create("other")
        mh:Rotate(other, Vector3.new(0, 0, 90), 1, 0.5, function() note("destroyed one ran") end)
    )lua");
    Frames(2);
    Run("other:Destroy()");
    Frames(20);
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(Journal(), "");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(MotionHelperTest, MisuseRaisesForBadArgumentsAndNeverCrashes) {
    EXPECT_NE(ErrorOf("mh:MoveXYZ(nil, Vector3.new(1, 1, 1), 1, 1, nil)"), "");
    EXPECT_NE(ErrorOf("mh:Move(SceneObject.Create('3d'), Vector2.new(1, 1), 1, 1, nil)"), "");
    EXPECT_NE(ErrorOf("mh:Fade(go, 0, 1, nil)"), "") << "no graphic";
    EXPECT_NE(ErrorOf("mh:DoValue(go, 1, 1, nil)"), "") << "no slider";
    EXPECT_NE(ErrorOf("mh:ScrollRectSlideTo(nil, 1, 1, 1)"), "");
    // Run throws if an unguarded call raises, so the nil handle, the NaN times and the infinite
    // shake have to be accepted. The destroyed object is expected to raise, and pcall holds that
    // error.
    Run(R"lua(
        local dead = SceneObject.Create("dead")
        dead:Destroy()
        ok = pcall(mh.ShakePos, mh, dead, 1, 1)
        assert(not ok, "a destroyed object is a bad argument")
        -- a callback that fails, kills itself twice and kills everything
        tw = mh:LocalMove(go, Vector3.new(1, 0, 0), 1, 0.1, function()
            tw:Kill() mh:Kill(tw) mh:KillAll() error("boom")
        end)
        mh:Kill(nil)
        -- times that are not numbers, and an endless shake
        mh:LocalMove(go, Vector3.new(1, 0, 0), 1, 0 / 0, nil)
        mh:DelayMoveXYZ(go, Vector3.new(1, 0, 0), 99, 1, 0 / 0, nil)
        mh:ShakePos(go, math.huge, 1)
        Tweens.Float(0, 1, -1, nil):SetDelay(0 / 0):SetLoops(-1)
        Tweens.Sequence():AppendInterval(0 / 0):InsertCallback(0 / 0, function() end)
    )lua");
    // The 0.1 s move ends on the second frame and runs its callback, which kills its own tween and
    // the others before it fails. The error goes to the log and does not come out of RunFrames.
    Frames(3);
    EXPECT_TRUE(log.Contains("boom"));
    Run("assert(not tw.active)");
}

TEST_F(MotionHelperTest, TweensOutliveTheScriptStateSafely) {
    Run(R"lua(mh:LocalMove(go, Vector3.new(1, 0, 0), 1, 0.2, function() note("late") end))lua");
    // The tween belongs to the manager and outlives the Lua state, left with a callback that has
    // no state to run in. Ten frames pass its end at 0.2 s. The journal went with the state, so
    // the position is what remains to check.
    state.reset();
    Frames(10);
    EXPECT_EQ(go->transform().localPosition(), Vector3(1, 0, 0));
}

}  // namespace
}  // namespace vantrel::anim
