// The tweening library from the scripts: starting, sequencing, easing, looping and killing
// tweens, the safety of kept tween values, and the example of its docs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/AnimBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaError.h"
#include "platform/lua/LuaState.h"
#include "platform/tween/TweenManager.h"
#include "support/DocumentedExample.h"
#include "support/TestHost.h"

namespace vantrel::anim {
namespace {

class TweenScriptTest : public test::TestHost {
  protected:
    void SetUp() override {
        tween::TweenManager::Instance().KillAll();
        lua::RegisterEngineBindings(state);
        RegisterAnimBindings(state);
        state.DoString(R"lua(
            journal = {}
            function note(s) journal[#journal + 1] = tostring(s) end
        )lua");
    }
    void TearDown() override {
        tween::TweenManager::Instance().KillAll();
        tween::TweenManager::Instance().settings() = tween::TweenSettings{};
        TestHost::TearDown();
    }
    std::string Journal() {
        return state.CallGlobalFor<std::string>("table.concat", state.GetTable("journal"),
                                                std::string(" "));
    }

    engine::LogCapture log;
    lua::LuaState state;
};

TEST_F(TweenScriptTest, ASequenceOfEasedLoopingTweensRunsFromLua) {
    // One round lasts 0.2 + 0.2 s, or 4 frames, so two rounds take 8. The callback sits between
    // the two tweens and notes "half" at frames 2 and 6; OnComplete runs once, after the last
    // round.
    state.DoString(R"lua(
        x = 0
        local get = function() return x end
        local set = function(v) x = v end
        seq = Tweens.Sequence()
            :Append(Tweens.To(get, set, 10, 0.2):SetEase(Ease.Linear))
            :AppendCallback(function() note("half") end)
            :Append(Tweens.To(get, set, 0, 0.2):SetEase(Ease.Linear))
            :SetLoops(2, LoopType.Restart)
            :OnComplete(function() note("done " .. x) end)
        values = {}
        Tweens.Float(0, 1, 0.4, function(v) values[#values + 1] = v end)
            :SetEase(Ease.InQuad):SetDelay(0.2)
    )lua");
    Frames(2);
    EXPECT_EQ(Journal(), "half");
    Frames(6);
    EXPECT_EQ(Journal(), "half half done 0");
    // The delay takes 2 frames and the tween 4, which makes 5 setter calls counting the start
    // value. InQuad squares the elapsed fraction: a quarter of the way gives 0.25 * 0.25 = 0.0625.
    state.DoString(R"lua(
        assert(not seq.active and seq.value == 0)
        local want = {0, 0.0625, 0.25, 0.5625, 1}
        assert(#values == #want, #values)
        for i, v in ipairs(want) do assert(math.abs(values[i] - v) < 1e-4, values[i]) end
    )lua");
}

TEST_F(TweenScriptTest, ControlsAndTheDefaultEase) {
    auto go = engine::SceneObject::Create("go");
    state.SetGlobal("go", go);
    state.DoString(R"lua(
        assert(Tweens.defaultEase == Ease.OutQuad)
        Tweens.defaultEase = Ease.Linear
        mover = Tweens.Move(go, Vector3.new(10, 0, 0), 1)
        spinner = Tweens.Rotate(go, Vector3.new(0, 0, 720), 1, true):SetLoops(-1)
        Time.timeScale = 0
        clock = Tweens.Float(0, 1, 0.2, nil):SetUnscaled(true)
            :OnComplete(function() note("unscaled") end)
    )lua");
    // At time scale 0 only the unscaled tween advances: 2 frames of 0.1 s finish its 0.2 s, while
    // the mover stays at its start.
    Frames(2);
    EXPECT_EQ(Journal(), "unscaled");
    EXPECT_EQ(go->transform().position().x, 0.0f);
    state.DoString(R"lua(
        Time.timeScale = 1
        mover:Pause()
        assert(mover.paused)
    )lua");
    Frames(3);
    EXPECT_EQ(go->transform().position().x, 0.0f);
    // Complete jumps to the end value without needing a frame. The mover is then over, which
    // leaves the endless spinner as the one tween KillTransform counts.
    state.DoString(R"lua(
        mover:Play()
        mover:Complete()
        assert(not mover.active)
        assert(Tweens.KillTransform(go) == 1, "the spinner")
        assert(not spinner.active)
    )lua");
    EXPECT_EQ(go->transform().position().x, 10.0f);
}

TEST_F(TweenScriptTest, MisusedTweensNeverCrash) {
    state.DoString(R"lua(
        local a = Tweens.Float(0, 1, 0.1, nil)
        local seq = Tweens.Sequence():Append(a)
        seq:Append(a):Append(seq)                 -- taken, itself: ignored
        Tweens.Sequence():Append(a)               -- already in a sequence
        a:Pause() a:Complete()                    -- run by its sequence: ignored
        assert(not pcall(function() a:SetLoops(2, 7) end), "a bad loop type is an error")
        assert(not pcall(Tweens.Move, nil, Vector3.new(1, 1, 1), 1))
        self = Tweens.Float(0, 1, 0.3, nil)
        self:OnUpdate(function()
            self:OnUpdate(function() note("replaced") end)  -- ignored from inside
            self:Complete() self:Kill(true) self:Kill()
            Tweens.KillAll(true)
            error("oops")
        end)
        self:OnComplete(function() note("completed") end)
        ended = Tweens.Float(0, 1, 0, nil)
    )lua");
    // Three frames cover the 0.3 s of the longest tween. The error its update callback raises ends
    // up in the log and does not stop the frame.
    Frames(3);
    EXPECT_TRUE(log.Contains("oops"));
    state.DoString(R"lua(
        assert(not ended.active and not self.active)
        ended:SetEase(2):SetDelay(1):SetLoops(3):From():Append(self):Kill()
        ended:OnComplete(function() note("never") end):Complete()
        Tweens.KillAll()
        Tweens.KillAll()
    )lua");
    Frames(2);
    // The completion is noted once, however often the callback asked to complete or kill, and a
    // handler set on an ended tween is not called.
    EXPECT_EQ(Journal(), "completed");
}

TEST_F(TweenScriptTest, SequencesNestedTooDeeplyAreAnError) {
    state.DoString(R"lua(
        local top = Tweens.Float(0, 1, 0.1, nil)
        local ok, err
        for _ = 1, 100000 do
            local outer = Tweens.Sequence()
            ok, err = pcall(outer.Append, outer, top)
            if not ok then break end
            top = outer
        end
        assert(not ok and err:find("sequences nest at most 100 deep", 1, true), err)
        top:Kill()
    )lua");
    Frames(2);
}

TEST_F(TweenScriptTest, TheDocumentedExampleRuns) {
    const std::string example = test::DocumentedExample("anim.md", "# Tweens (scripts)");
    ASSERT_FALSE(example.empty());
    state.DoString(R"lua(
        panel = SceneObject.CreateUI("Panel")
        coin = SceneObject.Create("Coin")
    )lua");
    state.DoString(example, "=example");
    Frames(12);
    EXPECT_TRUE(log.Has("[info] panel in"));
    state.DoString(
        "assert(coins == 250, coins) assert(panel.rectTransform.anchoredPosition.x == 0)");
}

}  // namespace
}  // namespace vantrel::anim
