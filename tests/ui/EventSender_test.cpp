// Pointer forwarding to scripts: which function each event reaches and with what, tables that
// are missing or lack a function, clicks and drags stopping at the forwarding object, and
// scripts that misuse the component from inside its own events.
#include "ui/EventSender.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "WidgetScriptTest.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIButton.h"

namespace vantrel::ui {
namespace {

using engine::Input;
using engine::SceneObject;
using engine::Vector2;

// Scripts run through Lua() build the objects and their handler tables, the tests inject pointer
// input from C++, and the handlers append to the Lua global `log`, which the tests compare as one
// string. The C++ member `log` is separate: it holds logged messages, among them errors raised
// inside handlers.
class EventSenderTest : public testing::WidgetScriptTest {
  protected:
    // The recorder's asserts run before the append, so a call with wrong arguments leaves no entry
    // and the expected string no longer matches. The handlers look up the global `log` at each
    // call, so a test may replace it with a new table and keep its recorders.
    void SetUp() override {
        WidgetScriptTest::SetUp();
        // `log` collects "name:object" for every call, and checks the arguments on the way.
        Lua(R"(
            log = {}
            function recorder(names)
                local t = {}
                for _, name in ipairs(names) do
                    t[name] = function(self, o, e)
                        assert(self == t, "the table comes first")
                        assert(getmetatable(e) ~= nil and e.position ~= nil, "a pointer event")
                        log[#log + 1] = name .. ":" .. o.name
                    end
                end
                return t
            end
        )");
    }
    // Joins the entries in call order with single spaces, so one comparison checks the names, the
    // order and the number of calls. An empty `log` gives an empty string.
    std::string Log() {
        return state.GetGlobal("table.concat")
            .AsFunction()
            .CallFor<std::string>(state.GetGlobal("log"), " ");
    }
    // Moves 60 to the right in 3 steps, 20 each, which is why a full gesture is expected to log
    // three onDrag calls. The 6 frames carry it through to the release.
    static void Drag(const std::shared_ptr<SceneObject>& o) {
        Input::InjectDrag(o, {100, 100}, {160, 100}, 3);
        Frames(6);
    }

    /// Steps noted by Recorder components; outlives the scene, which goes in TearDown.
    std::vector<std::string> trace;
};

TEST_F(EventSenderTest, EachPointerEventReachesItsFunction) {
    Lua(R"(
        target = SceneObject.CreateUI("target")
        sender = target:AddComponent("EventSender")
        sender.luaTab = recorder({ "onPointerDown", "onPointerUp", "onBeginDrag", "onDrag",
                                   "onEndDrag", "onPointerClick" })
    )");
    auto target = SceneObject::FindByName("target");
    Input::InjectClick(target);
    Frames(2);
    // A click reaches no function: only press and release.
    EXPECT_EQ(Log(), "onPointerDown:target onPointerUp:target");
    Lua("log = {}");
    Drag(target);
    // The end of the drag comes before the release, and onPointerClick stays absent here too
    // although the recorder offers it.
    EXPECT_EQ(Log(),
              "onPointerDown:target onBeginDrag:target onDrag:target onDrag:target "
              "onDrag:target onEndDrag:target onPointerUp:target");
}

TEST_F(EventSenderTest, MissingTableOrFunctionDoesNothing) {
    // Three cases: a sender with no table, a UIButton whose table has only onPointerDown, and a
    // table released while the sender still refers to it.
    Lua(R"(
        bare = SceneObject.CreateUI("bare"):AddComponent("EventSender")
        partial = SceneObject.CreateUI("partial"):AddComponent("UIButton")
        partial.luaTab = recorder({ "onPointerDown" })
        released = SceneObject.CreateUI("released"):AddComponent("EventSender")
        released.luaTab = recorder({ "onPointerDown", "onDrag" })
        vantrel.release(released.luaTab)
    )");
    for (const char* name : {"bare", "partial", "released"}) {
        Drag(SceneObject::FindByName(name));
    }
    EXPECT_EQ(Log(), "onPointerDown:partial");
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(EventSenderTest, ClicksAndDragsStopAtTheForwardingObject) {
    auto parent = SceneObject::CreateUI("parent");
    parent->AddComponent<engine::testing::Recorder>(&trace, "parent");
    auto child = SceneObject::CreateUI("child", parent.get());
    child->AddComponent<UIButton>();
    Input::InjectClick(child);
    Frames(2);
    Drag(child);
    // Other steps, such as a press, may reach the parent. An empty trace would pass this loop as
    // well; the click after the button is destroyed shows that the recorder does hear clicks.
    for (const std::string& step : trace) {
        EXPECT_TRUE(step.find("Click") == std::string::npos &&
                    step.find("Drag") == std::string::npos)
            << step;
    }
    // Without a forwarding component the parent gets them.
    child->GetComponent<UIButton>()->Destroy();
    Input::InjectClick(child);
    Frames(2);
    // The trace is not cleared in between, but the loop above found no click in it, so this one
    // comes from the second click.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "parent:Click"), trace.end());
}

TEST_F(EventSenderTest, ScriptsMisusingTheComponentInItsOwnEventsDoNotBreakIt) {
    Lua(R"(
        -- Destroys its own object on the press: the rest of the gesture goes nowhere.
        doomed = SceneObject.CreateUI("doomed")
        doomed:AddComponent("EventSender").luaTab = {
            onPointerDown = function(self, o) log[#log + 1] = "down"; o:Destroy() end,
            onDrag = function() log[#log + 1] = "drag" end,
        }
        -- Swaps its table and raises an error on the press, removes itself at the end of the
        -- drag (so the release reaches nobody).
        fickle = SceneObject.CreateUI("fickle")
        fickleSender = fickle:AddComponent("EventSender")
        fickleSender.luaTab = {
            onPointerDown = function(self)
                fickleSender.luaTab = {
                    onDrag = function() log[#log + 1] = "new drag" end,
                    onEndDrag = function() fickleSender:Destroy() end,
                    onPointerUp = function() log[#log + 1] = "new up" end,
                }
                error("raised in a handler")
            end,
            onDrag = function() log[#log + 1] = "old drag" end,
        }
        -- Destroys the component and lets it be collected while its table is being called.
        selfish = SceneObject.CreateUI("selfish")
        local s = selfish:AddComponent("EventSender")
        s.luaTab = { onPointerDown = function() s:Destroy(); s = nil; collectgarbage() end }
    )");
    Drag(SceneObject::FindByName("doomed"));
    Drag(SceneObject::FindByName("fickle"));
    Drag(SceneObject::FindByName("selfish"));
    // "down" is from doomed, whose onDrag is not reached. The three "new drag" are from fickle:
    // its swap happens before the error and so stays in force, and "new up" is missing because the
    // component is gone by the release. The handler of selfish logs nothing.
    EXPECT_EQ(Log(), "down new drag new drag new drag");
    EXPECT_TRUE(log.Contains("raised in a handler"));
    // The Lua variables still hold their handles after the destruction, so isNull must report them
    // as null, and assigning luaTab through such a handle must raise an error that pcall catches.
    Lua(R"(
        assert(vantrel.isNull(doomed) and vantrel.isNull(fickleSender))
        assert(not pcall(function() fickleSender.luaTab = {} end))
    )");
}

}  // namespace
}  // namespace vantrel::ui
