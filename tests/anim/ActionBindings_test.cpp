// The scheduler from the scripts: building and running trees, and the ownership rules that keep
// a script from reaching an action that finished or from giving one action two owners.
#include <gtest/gtest.h>

#include <string>

#include "anim/AnimBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaError.h"
#include "platform/lua/LuaState.h"
#include "support/ApiDefinitions.h"
#include "support/DocumentedExample.h"
#include "support/TestHost.h"

namespace vantrel::anim {
namespace {

// Drives the action scheduler through its Lua classes with a fixed frame time of 0.25 s, so half a
// second is two frames. SetUp registers the bindings and leaves the globals journal, note and mgr;
// trees built in Lua report through note, and the C++ side advances frames and compares the joined
// journal. Refusals appear in two ways: misuse of a handle raises a script error, which ErrorOf
// turns into text, while forbidden nesting and stopping a container that is not running only write
// to the log.
class ActionScriptTest : public test::TestHost {
  protected:
    void SetUp() override {
        engine::Time::SetFixedStep(0.25);
        lua::RegisterEngineBindings(state);
        RegisterAnimBindings(state);
        // These are globals because each later DoString call is a separate chunk, and locals would
        // not outlive this one. Init runs here so that frames do not log "not init", which would
        // break the checks on the captured lines.
        state.DoString(R"lua(
            journal = {}
            function note(s) journal[#journal + 1] = s end
            mgr = CActionMgr.Instance
            mgr:Init()
        )lua");
    }
    std::string Journal() {
        return state.CallGlobalFor<std::string>("table.concat", state.GetTable("journal"),
                                                std::string(" "));
    }
    // Gives the message of a script error, or an empty string if the code ran through. A search
    // for a message in that empty string fails the test, and comparing with "" proves success.
    // Whatever the code did before its error stays done.
    std::string ErrorOf(const std::string& code) {
        try {
            state.DoString(code);
        } catch (const lua::ScriptError& e) {
            return e.what();
        }
        return "";
    }

    // Declared before the Lua state, so it is destroyed after it and still captures while the
    // state closes.
    engine::LogCapture log;
    lua::LuaState state;
};

TEST_F(ActionScriptTest, ATreeBuiltInLuaRunsFrameByFrame) {
    state.DoString(R"lua(
        local seq = CSequenceContainer.Allocate()
            :Append(CEventAction.Allocate(function() note("start") end))
            :Append(CDelayAction.Allocate(0.5))
            :Append(CRepeatContainer.Allocate(CEventAction.Allocate(function() note("r") end), 2))
        local spawn = CSpawnContainer.Allocate():Append(seq)
            :Append(CEventAction.Allocate(function() note("side") end))
        assert(CActionMgr.Instance == mgr)
        mgr:RunAction(spawn)
    )lua");
    // Frame 1 runs "start" and "side", because a spawn steps its children together. The delay
    // takes frames 2 and 3, the repeat notes "r" on 4 and 5, the sequence reports finished on 6
    // and the spawn on 7, so eight frames see the whole tree out.
    Frames(8);
    EXPECT_EQ(Journal(), "start side r r");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ActionScriptTest, StopFromLuaHandsTheTreeBackAndAFinishedTreeCannotBeUsed) {
    state.DoString(R"lua(
        tick = CRepeatForeverContainer.Allocate(CEventAction.Allocate(function() note("t") end))
        mgr:RunAction(tick)
    )lua");
    Frames(2);
    state.DoString("mgr:StopAction(tick)");
    Frames(2);
    state.DoString("mgr:RunAction(tick)");  // stopped outside the pass: the script owns it again
    Frames(1);
    EXPECT_EQ(Journal(), "t t t");

    state.DoString(R"lua(
        once = CSequenceContainer.Allocate():Append(CEventAction.Allocate(function() end))
        mgr:RunAction(once)
    )lua");
    // The event runs on frame 1 and the sequence finishes on frame 2, when the scheduler disposes
    // of it. From then on the script's handle refers to an action it may not touch.
    Frames(3);
    log.Clear();
    // Stopping through a stale handle only logs, while appending through it raises an error.
    state.DoString("mgr:StopAction(once)");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "[error] CActionMgr Error : the action is not included in list"}));
    EXPECT_NE(ErrorOf("once:Append(CDelayAction.Allocate(1))").find("no longer usable"),
              std::string::npos);

    // Stopped from its own callback: discarded after the pass, so the handle goes stale.
    state.DoString(R"lua(
        selfStop = CSequenceContainer.Allocate()
        selfStop:Append(CEventAction.Allocate(function() mgr:StopAction(selfStop) end))
            :Append(CEventAction.Allocate(function() note("never") end))
        mgr:RunAction(selfStop)
    )lua");
    Frames(3);
    // Searched for the one word instead of comparing the whole journal, because tick was run again
    // above and keeps adding "t" on these frames.
    EXPECT_EQ(Journal().find("never"), std::string::npos);
    EXPECT_NE(ErrorOf("mgr:RunAction(selfStop)").find("no longer usable"), std::string::npos);
}

// Ownership here is a chain: d belongs to a, a to b, and b to the scheduler. Each link must refuse
// a second owner, whether that would be a container or the scheduler.
TEST_F(ActionScriptTest, OneActionCannotHaveTwoOwners) {
    state.DoString(R"lua(
        d = CDelayAction.Allocate(1)
        a = CSequenceContainer.Allocate():Append(d)
        b = CSpawnContainer.Allocate():Append(a)
        mgr:RunAction(b)
    )lua");
    struct Case {
        const char* code;
        const char* error;
    };
    // d has an owner too, but running it reports "only a container", so the kind of action is
    // checked before its ownership. In the case with s and p, p has no owner when it is appended
    // to s, so the ownership check alone would let the cycle through. The last case calls Append
    // with a dot, which passes nil as the container itself.
    for (const Case& c : {
             Case{"CSequenceContainer.Allocate():Append(d)", "already belongs"},
             Case{"CRepeatContainer.Allocate(a, 2)", "already belongs"},
             Case{"mgr:RunAction(a)", "already belongs"},
             Case{"mgr:RunAction(d)", "only a container"},
             Case{"mgr:RunAction(b)", "already belongs"},
             Case{"local s = CSequenceContainer.Allocate() s:Append(s)", "cannot contain itself"},
             Case{"local s = CSequenceContainer.Allocate() local p = CSpawnContainer.Allocate()"
                  " p:Append(s) s:Append(p)",
                  "cannot contain itself"},
             Case{"CSequenceContainer.Allocate():Append(nil)", "bad argument"},
             Case{"local s = CSpawnContainer.Allocate() s.Append(nil, CDelayAction.Allocate(1))",
                  "needs a container"},
         }) {
        // The streamed part is evaluated only on failure, so the code then runs a second time to
        // show its actual error.
        EXPECT_NE(ErrorOf(c.code).find(c.error), std::string::npos)
            << c.code << ": " << ErrorOf(c.code);
    }
}

// Stopping a container that is not running (a child of a running tree, or one never run) is
// refused by the scheduler and must leave its owner in place: with a second owner the pool
// would get the same object back twice.
TEST_F(ActionScriptTest, StoppingAContainerThatIsNotRunningChangesNothing) {
    state.DoString(R"lua(
        inner = CSequenceContainer.Allocate():Append(CDelayAction.Allocate(10))
        outer = CSpawnContainer.Allocate():Append(inner)
        mgr:RunAction(outer)
        free = CSequenceContainer.Allocate()
    )lua");
    log.Clear();
    state.DoString("mgr:StopAction(inner) mgr:StopAction(free)");
    // One line for the child and one for the container never run: the scheduler gives both the
    // same answer.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>(
                  2, "[error] CActionMgr Error : the action is not included in list")));
    EXPECT_NE(ErrorOf("mgr:RunAction(inner)").find("already belongs"), std::string::npos);
    EXPECT_NE(ErrorOf("CSpawnContainer.Allocate():Append(inner)").find("already belongs"),
              std::string::npos);
    EXPECT_NE(ErrorOf("CSpawnContainer.Allocate():Append(outer)").find("already belongs"),
              std::string::npos);
    EXPECT_EQ(ErrorOf("mgr:RunAction(free)"), "");  // still the script's to run
}

// After two refusals the child must still have no owner. The closing RunAction is the proof: it
// would raise "already belongs", and so fail the test, if either refused container had kept it.
TEST_F(ActionScriptTest, RefusedAllocationsGiveNilWithTheLogAndLeaveTheChildFree) {
    state.DoString(R"lua(
        forever = CRepeatForeverContainer.Allocate(CDelayAction.Allocate(1))
        assert(CRepeatContainer.Allocate(forever, 3) == nil)
        local seq = CSequenceContainer.Allocate()
        assert(seq:Append(forever) == seq)
        mgr:RunAction(forever)
    )lua");
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "[error] CRepeatContainer Error :dont allow allocate CRepeatForeverContainer",
                  "[error] CSequenceContainer Error : dont allow append CRepeatForeverContainer"}));
}

// The container run last is stepped first, so the failing event comes before the good one within
// the frame. Only because of that order does "ok" in the journal show that the pass went on after
// the error.
TEST_F(ActionScriptTest, AScriptErrorInAnEventIsLoggedAndThePassGoesOn) {
    state.DoString(R"lua(
        mgr:RunAction(CSequenceContainer.Allocate():Append(CEventAction.Allocate(function()
            note("ok")
        end)))
        mgr:RunAction(CSequenceContainer.Allocate():Append(CEventAction.Allocate(function()
            error("boom")
        end)))
    )lua");
    Frames(2);
    EXPECT_EQ(Journal(), "ok");
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(ActionScriptTest, TheDocumentedExampleRuns) {
    const std::string example = test::DocumentedExample("anim.md");
    ASSERT_FALSE(example.empty());
    // The example uses these names without creating them, so they must exist as globals before it
    // runs.
    state.DoString(R"lua(
        banner = SceneObject.Create("Banner")
        ticks = 0
        function tick() ticks = ticks + 1 end
    )lua");
    state.DoString(example, "=example");
    Frames(40);
    EXPECT_TRUE(log.Has("[info] done blinking"));
    // A failed assert raises a script error and fails the test. The count of 40 requires tick to
    // have run once on every frame, the first included.
    state.DoString("assert(banner.activeSelf, 'banner left hidden') assert(ticks == 40, ticks)");
}

TEST(AnimBindingsTest, DefinitionFileIsUpToDate) {
    lua::LuaState state;
    lua::RegisterEngineBindings(state);  // the engine's class names appear in the signatures
    RegisterAnimBindings(state);
    test::ExpectDefinitionFileUpToDate(state, "anim");
}

}  // namespace
}  // namespace vantrel::anim
