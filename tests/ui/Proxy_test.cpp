// Named widget callbacks: declaring names, attaching script functions and host callbacks,
// raising them with spread arguments, released handles, undeclared names, and callbacks that
// raise again, replace themselves or destroy the component.
#include "ui/Proxy.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "WidgetScriptTest.h"
#include "platform/engine/SceneObject.h"
#include "platform/lua/LuaError.h"

namespace vantrel::ui {
namespace {

using engine::SceneObject;
using lua::LuaValue;

// Both sides work on one component: the C++ tests call it through `proxy`, and the scripts reach
// the same object through the Lua global of that name. What the callbacks received is kept in the
// Lua table `calls`, so most checks are asserts inside scripts, where a failed assert surfaces as
// a script error.
class ProxyTest : public testing::WidgetScriptTest {
  protected:
    void SetUp() override {
        WidgetScriptTest::SetUp();
        object = SceneObject::CreateUI("widget");
        proxy = object->AddComponent<Proxy>();
        state.SetGlobal("proxy", proxy);
        // `calls` gets one entry per call: the argument count and the arguments.
        Lua(R"(
            calls = {}
            owner = { name = "owner" }
            function record(...) calls[#calls + 1] = { n = select("#", ...), ... } end
        )");
    }
    // Uses the table's length, so a test can check from C++ how often `record` ran without writing
    // a script.
    int Calls() { return static_cast<int>(state.GetTable("calls").Length()); }

    std::shared_ptr<SceneObject> object;
    std::shared_ptr<Proxy> proxy;
};

TEST_F(ProxyTest, InitKeepsAttachedCallbacksAndSetReplacesThem) {
    proxy->initProxy({"onShow", "onHide"});
    EXPECT_EQ(proxy->proxys.size(), 2U);
    EXPECT_FALSE(proxy->proxys.at("onShow").has_value());
    proxy->invokeProxy("onShow", 1, {});  // nothing attached: nothing happens

    Lua(R"(
        proxy:setProxy(owner, "onShow", function(...) record("first", ...) end)
        proxy:initProxy({ "onShow", "onRefresh" })
    )");
    // The second initProxy names onShow again and adds onRefresh, so the names are onShow, onHide
    // and onRefresh. A repeated name keeps what was attached, and a name left out of the later
    // list is not dropped.
    EXPECT_EQ(proxy->proxys.size(), 3U);
    proxy->invokeProxy("onShow", 1, {});
    // One name holds one callback. The second function takes the place of the first, so the raise
    // with 2 adds a single entry labelled "second".
    Lua(R"(proxy:setProxy(owner, "onShow", function(...) record("second", ...) end))");
    proxy->invokeProxy("onShow", 2, {});
    int actions = 0;
    proxy->setProxy("onShow", [&actions] { ++actions; });  // replaces the script function
    proxy->invokeProxy("onShow", 3, {});
    EXPECT_EQ(actions, 1);
    // In each entry [1] is the label, [2] the owner table and [3] the data. The raise with 3 went
    // to the host callback, so the script log stops at two entries.
    Lua(R"(
        assert(#calls == 2 and calls[1][1] == "first" and calls[1][3] == 1)
        assert(calls[2][1] == "second" and calls[2][3] == 2)
    )");
}

TEST_F(ProxyTest, InvokeSpreadsTheArgumentsAfterTableAndData) {
    proxy->initProxy({"onItemShow"});
    Lua(R"(proxy:setProxy(owner, "onItemShow", record))");
    // The callback gets owner, data, "a", nil and 7, which makes 5. The nil in the middle has to
    // keep its place, or the 7 would move to position 4; `select("#", ...)` counts it where the
    // length operator might not.
    proxy->invokeProxy("onItemShow", object, {LuaValue("a"), LuaValue(), LuaValue(7)});
    proxy->invokeProxy("onItemShow", LuaValue(), {});
    Lua(R"(
        local c = calls[1]
        assert(c.n == 5 and c[1] == owner and c[2].name == "widget")
        assert(c[3] == "a" and c[4] == nil and c[5] == 7)
        assert(calls[2].n == 2 and calls[2][1] == owner and calls[2][2] == nil)
        -- From the scripts: data and a table of arguments, which may be left out.
        proxy:invokeProxy("onItemShow", "data", { 1, 2 })
        proxy:invokeProxy("onItemShow", "bare")
        assert(calls[3].n == 4 and calls[3][2] == "data" and calls[3][4] == 2)
        assert(calls[4].n == 2 and calls[4][2] == "bare")
        -- A table of nil passes nil first.
        proxy:setProxy(nil, "onItemShow", record)
        proxy:invokeProxy("onItemShow", 5, {})
        assert(calls[5].n == 2 and calls[5][1] == nil and calls[5][2] == 5)
    )");
}

TEST_F(ProxyTest, ScriptFunctionsAsHostCallbacks) {
    // A call without an owner table attaches the function as a host callback. Such a callback gets
    // neither the data nor the arguments, so `n` is 1 for the label alone although the raise
    // passed "ignored" and two numbers.
    Lua(R"(
        proxy:initProxy({ "onSelect" })
        proxy:setProxy("onSelect", function(...) record("action", ...) end)
        proxy:invokeProxy("onSelect", "ignored", { 1, 2 })
        assert(#calls == 1 and calls[1].n == 1 and calls[1][1] == "action")
        proxy:setProxy("onSelect", nil)   -- an empty callback
        proxy:invokeProxy("onSelect", 1)
        assert(#calls == 1)
    )");
}

TEST_F(ProxyTest, ReleasedHandlesAreSkippedOrPassedAsNil) {
    proxy->initProxy({"a", "b"});
    // Releasing the table and releasing the function have different results: a callback can run
    // without its table, but without its function there is nothing left to run. Both handles are
    // released after setProxy, so the proxy has to notice at the time of the raise.
    Lua(R"(
        local t = { name = "t" }
        proxy:setProxy(t, "a", record)
        vantrel.release(t)               -- the function still runs, with nil first
        local f = function(...) record("released", ...) end
        proxy:setProxy(owner, "b", f)
        vantrel.release(f)               -- nothing runs
    )");
    proxy->invokeProxy("a", 1, {LuaValue(2)});
    proxy->invokeProxy("b", 1, {});
    Lua(R"(
        assert(#calls == 1, #calls)
        assert(calls[1].n == 3 and calls[1][1] == nil and calls[1][3] == 2)
    )");
}

TEST_F(ProxyTest, UndeclaredNamesAndScriptErrors) {
    // Raising a name that was not declared is an error, unlike raising a declared name with
    // nothing attached, which does nothing. In scripts the same error must carry the name, so that
    // the message tells which one was wrong.
    EXPECT_THROW(proxy->invokeProxy("never", 1, {}), std::logic_error);
    Lua(R"(
        local ok, err = pcall(proxy.invokeProxy, proxy, "never", 1)
        assert(not ok and tostring(err):find("never"), tostring(err))
        assert(not pcall(proxy.setProxy, proxy, "x"))   -- neither form fits
        assert(not pcall(proxy.initProxy, proxy, "not a table"))
        -- setProxy on a name never declared declares it.
        proxy:setProxy(owner, "late", function() error("raised by the callback") end)
    )");
    // An error inside a callback passes through invokeProxy to the host caller as a ScriptError
    // with the script's message in it. The try block is used instead of EXPECT_THROW because the
    // text is checked too.
    try {
        proxy->invokeProxy("late", 1, {});
        FAIL() << "no error";
    } catch (const lua::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("raised by the callback"), std::string::npos);
    }
    // The proxy is still usable.
    Lua(R"(proxy:setProxy(owner, "late", record))");
    proxy->invokeProxy("late", 1, {});
    EXPECT_EQ(Calls(), 1);
}

TEST_F(ProxyTest, CallbacksThatRaiseAgainReplaceThemselvesOrDestroyTheComponent) {
    // "again" raises itself before it records, so data 1, 2 and 3 nest and are logged as 3, 2, 1
    // with `depth` at 3. "swap" replaces itself and declares its name again while it runs; the
    // running function must still finish and record.
    Lua(R"(
        proxy:initProxy({ "again", "swap", "action" })
        depth = 0
        proxy:setProxy(owner, "again", function(self, data)
            depth = depth + 1
            if data < 3 then proxy:invokeProxy("again", data + 1) end
            record("again", data)
        end)
        proxy:setProxy(owner, "swap", function(self, data)
            proxy:setProxy(owner, "swap", function() record("replacement") end)
            proxy:initProxy({ "swap" })
            record("swap", data)
        end)
    )");
    proxy->invokeProxy("again", 1, {});
    proxy->invokeProxy("swap", 1, {});
    proxy->invokeProxy("swap", 2, {});
    // The script's reference has to go first. With the global still set, the Lua side could keep
    // the component alive and the weak pointer below would not expire.
    Lua("proxy = nil; collectgarbage()");
    // A host callback that removes the component: the record holding the callback goes while
    // the callback runs, and the component with the frame.
    Proxy* raw = proxy.get();
    const std::weak_ptr<Proxy> weak = proxy;
    // The lambda captures a plain pointer. A shared pointer stored in the component's own callback
    // would make the component own itself, and `weak` might then stay alive for that reason.
    proxy->setProxy("action", [raw] { raw->Destroy(); });
    proxy.reset();
    // The test has given up its own reference by now, so invokeProxy runs on a component that the
    // callback destroys. The call must return normally before the frame lets the component go.
    raw->invokeProxy("action", 1, {});
    Frames(1);
    EXPECT_TRUE(weak.expired());

    auto other = SceneObject::CreateUI("other")->AddComponent<Proxy>();
    state.SetGlobal("proxy", other);
    Lua(R"(
        proxy:initProxy({ "destroy" })
        proxy:setProxy(owner, "destroy", function(self, data)
            proxy:Destroy()
            proxy = nil
            collectgarbage()
            record("destroyed", data)
        end)
    )");
    // The same situation with a script callback: it destroys the component, clears the global and
    // collects garbage before it records. The function and its arguments must outlive all that for
    // `data` to still be 9.
    Proxy* otherRaw = other.get();
    other.reset();
    otherRaw->invokeProxy("destroy", 9, {});
    // Six entries in order: three from "again", one from the first "swap", one from its
    // replacement, and the one written after the component was destroyed.
    Lua(R"(
        assert(depth == 3)
        assert(calls[1][2] == 3 and calls[2][2] == 2 and calls[3][2] == 1)
        assert(calls[4][1] == "swap" and calls[5][1] == "replacement")
        assert(calls[6][1] == "destroyed" and calls[6][2] == 9)
    )");
}

}  // namespace
}  // namespace vantrel::ui
