// Handles to script tables and functions: presence, release by the scripts, calls by name,
// owner tables, global functions by dotted name, results, and errors with tracebacks.
#include "platform/lua/LuaRef.h"

#include <gtest/gtest.h>

#include <lua.hpp>
#include <stdexcept>

#include "ScriptErrors.h"
#include "platform/engine/Log.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaValue.h"

namespace vantrel::lua {
namespace {

class RefTest : public ::testing::Test {
  protected:
    void SetUp() override {
        state.DoString(R"(
            calls = {}
            main = {}
            function main:start(...) calls[#calls + 1] = { self = self, n = select("#", ...), ... } end
            function main:twice(x) return x * 2, "ignored" end
            main.notAFunction = 5
            ProtocolManager = { recieve = function(...) calls[#calls + 1] = { ... } end }
            function plain(a, b) calls[#calls + 1] = { a, b } return a end
            local function inner() local t = nil; return t.field end
            function fails() inner() end
        )");
    }
    int Calls() { return static_cast<int>(state.GetTable("calls").Length()); }
    std::string ErrorOf(const std::string& code) { return testing::ErrorOf(state, code); }

    LuaState state;
};

TEST_F(RefTest, TableCallPassesTheTableFirstAndSkipsNonFunctions) {
    LuaTable main = state.GetTable("main");
    ASSERT_TRUE(main.present());
    EXPECT_TRUE(main.Call("start"));
    EXPECT_TRUE(main.Call("start", 1, "two", true));
    EXPECT_FALSE(main.Call("notAFunction", 1));
    EXPECT_FALSE(main.Call("missing"));
    EXPECT_EQ(Calls(), 2);
    state.DoString(R"(
        assert(calls[1].self == main and calls[1].n == 0)
        assert(calls[2].self == main and calls[2].n == 3)
        assert(calls[2][1] == 1 and calls[2][2] == "two" and calls[2][3] == true)
    )");
    EXPECT_EQ(main.CallFor<int>("twice", 21), 42);
}

TEST_F(RefTest, TableFunctionIsLookedUpAtEveryCall) {
    LuaTable main = state.GetTable("main");
    state.DoString("function main:start() calls[#calls + 1] = 'replaced' end");
    main.Call("start");
    state.DoString("main.start = nil");
    EXPECT_FALSE(main.Call("start"));
    // Methods inherited through a metatable are found too.
    state.DoString(
        "setmetatable(main, { __index = { start = function() calls[#calls + 1] = 'base' end } })");
    EXPECT_TRUE(main.Call("start"));
    state.DoString("assert(calls[1] == 'replaced' and calls[2] == 'base')");
}

TEST_F(RefTest, FunctionHandleWithAndWithoutOwner) {
    LuaFunction plain = state.GetFunction("plain");
    EXPECT_TRUE(plain.Call("a", "b"));
    LuaFunction owned(state.GetGlobal("plain").AsFunction(), state.GetTable("main"));
    EXPECT_TRUE(owned.Call("x"));
    state.DoString(R"(
        assert(calls[1][1] == "a" and calls[1][2] == "b")
        assert(calls[2][1] == main and calls[2][2] == "x")
    )");
    EXPECT_EQ(plain.CallFor<std::string>("first"), "first");
}

TEST_F(RefTest, CallWithRestSpreadsTheValuesAfterTheFixedArguments) {
    state.DoString("function spread(...) calls[#calls + 1] = { n = select('#', ...), ... } end");
    const LuaFunction spread = state.GetFunction("spread");
    EXPECT_TRUE(spread.CallWithRest({1, LuaValue(), "three"}, "a", "b"));
    EXPECT_TRUE(spread.CallWithRest({}));
    state.DoString(R"(
        local c = calls[1]
        assert(c.n == 5 and c[1] == "a" and c[2] == "b" and c[3] == 1 and c[4] == nil)
        assert(c[5] == "three" and calls[2].n == 0)
    )");
    // Far more values than a call can take is refused before anything is pushed.
    const LuaValue::Array many(100000, LuaValue(1));
    EXPECT_THROW(spread.CallWithRest(many), std::length_error);
    const LuaValue::Array enough(5000, LuaValue(1));
    EXPECT_TRUE(spread.CallWithRest(enough));
    state.DoString("assert(calls[3].n == 5000)");
    EXPECT_FALSE(LuaFunction().CallWithRest({1}));
}

TEST_F(RefTest, GlobalFunctionsByDottedName) {
    engine::LogCapture log;
    EXPECT_TRUE(state.CallGlobal("ProtocolManager.recieve", 7));
    EXPECT_FALSE(state.CallGlobal("ProtocolManager.missing", 7));
    EXPECT_FALSE(state.CallGlobal("NoSuchTable.recieve"));
    EXPECT_FALSE(state.CallGlobal("calls.x.y"));
    EXPECT_EQ(Calls(), 1);
    EXPECT_TRUE(log.Has("[error] Lua function not found: ProtocolManager.missing"));
    EXPECT_TRUE(log.Has("[error] Lua function not found: NoSuchTable.recieve"));
    EXPECT_EQ(state.CallGlobalFor<int>("plain", 5), 5);
    EXPECT_EQ(state.CallGlobalFor<int>("nothing.here"), 0);
}

// Global functions run through a compiled dispatcher per name and argument count: a replaced
// function is called from the next call on, the arguments arrive as they were given, a call that
// finds nothing inside one that found its function leaves the outer call's result alone, and
// tracebacks do not show the dispatcher.
TEST_F(RefTest, GlobalCallsSeeEveryChangeAndPassArgumentsAsGiven) {
    struct Nested {};
    Class<Nested>(state, "Nested").Static("callMissing", [this] {
        return state.CallGlobal("no.such.function", 1);
    });
    state.DoString(R"(
        function count(...) return select("#", ...) end
        function outer() assert(Nested.callMissing() == false) return 5 end
    )");
    const engine::LogCapture log;
    for (int i = 0; i < 100; ++i) {  // hot enough for the JIT
        ASSERT_EQ(state.CallGlobalFor<int>("count"), 0);
        ASSERT_EQ(state.CallGlobalFor<int>("count", nullptr, nullptr), 2);
        ASSERT_EQ(state.CallGlobalFor<int>("outer"), 5);
        state.DoString("function count(...) return select('#', ...) end");
    }
    // More names than the host keeps at once, each made anew for every call: every call still
    // reaches its own function.
    state.DoString("t = {} for i = 1, 12 do t['f' .. i] = function(x) return x + i end end");
    for (int round = 0; round < 3; ++round) {
        for (int i = 1; i <= 12; ++i) {
            ASSERT_EQ(state.CallGlobalFor<int>("t.f" + std::to_string(i), 100), 100 + i);
        }
    }
    state.DoString("count = function() return 9 end");
    EXPECT_EQ(state.CallGlobalFor<int>("count", 1), 9);
    state.DoString("count = 'no function'");
    EXPECT_EQ(state.CallGlobalFor<int>("count", 1), 0);
    EXPECT_TRUE(log.Has("[error] Lua function not found: count"));
    EXPECT_TRUE(log.Has("[error] Lua function not found: no.such.function"));
    try {
        state.CallGlobal("fails");
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()).find("dispatch"), std::string::npos) << e.what();
    }
}

// Each part of a dotted name is read from the value before it: fields that a metatable
// provides are found at any depth, a part that is no table ends the lookup, and the stack is
// left as it was whichever way the lookup ends.
TEST_F(RefTest, DottedNamesThroughNestedAndInheritedTables) {
    state.DoString(R"(
        net = { proto = setmetatable({}, { __index = { handle = plain } }) }
        setmetatable(net, { __index = function(_, k) if k == "boom" then error("no " .. k) end end })
        net.number = 4
    )");
    const engine::LogCapture log;
    const int top = lua_gettop(state.raw());
    EXPECT_EQ(state.CallGlobalFor<int>("net.proto.handle", 3), 3);
    EXPECT_FALSE(state.CallGlobal("net.number.handle"));
    EXPECT_FALSE(state.CallGlobal("net.missing.handle"));
    EXPECT_FALSE(state.CallGlobal("net.proto.missing"));
    EXPECT_THROW(state.CallGlobal("net.boom.handle"), ScriptError);
    EXPECT_EQ(state.GetGlobal("net.number").AsInteger(), 4);
    EXPECT_EQ(lua_gettop(state.raw()), top);
    EXPECT_TRUE(log.Has("[error] Lua function not found: net.number.handle"));
}

TEST_F(RefTest, ScriptErrorsReachTheCallerWithTraceback) {
    for (int round = 0; round < 2; ++round) {
        try {
            state.CallGlobal("fails");
            FAIL() << "no error";
        } catch (const ScriptError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("attempt to index local 't'"), std::string::npos) << text;
            EXPECT_NE(text.find("stack traceback:"), std::string::npos) << text;
            EXPECT_NE(text.find("in function 'inner'"), std::string::npos) << text;
        }
    }
    // Wrong result types are errors too, and the stack is balanced after all of it.
    EXPECT_THROW(state.GetTable("main").CallFor<int>("twice", "x"), ScriptError);
    EXPECT_THROW(state.CallGlobalFor<int>("plain", "not a number"), ScriptError);
    state.DoString("assert(true)");
}

TEST_F(RefTest, ReleasedHandlesAreSkippedSilently) {
    LuaFunction fn = state.GetFunction("plain");
    LuaFunction copy = fn;
    LuaTable main = state.GetTable("main");
    state.SetGlobal("held", fn);
    state.DoString("vantrel.release(held) vantrel.release(main)");
    EXPECT_FALSE(fn.present());
    EXPECT_FALSE(copy.present());  // copies share the release
    copy.Reset();
    EXPECT_FALSE(fn.Call(1));
    EXPECT_FALSE(main.Call("start"));
    EXPECT_FALSE(LuaFunction(state.GetFunction("plain"), main).Call());
    EXPECT_EQ(Calls(), 0);
    // A handle taken after the release is a new hand-over and is live.
    LuaFunction again = state.GetFunction("plain");
    EXPECT_TRUE(again.Call(1));
    EXPECT_EQ(Calls(), 1);
    EXPECT_NE(ErrorOf("vantrel.release(1)").find("table or function expected"), std::string::npos);
}

TEST_F(RefTest, HandlesFromCoroutinesAndNestedCalls) {
    // A callback handed over inside a coroutine stays callable after the coroutine ended, and
    // a host function may call back into the scripts while a script calls it.
    std::vector<LuaFunction> kept;
    Class<RefTest>(state, "Keeper")
        .Static("Keep", [&kept](LuaFunction fn) { kept.push_back(std::move(fn)); })
        .Static("CallBack", [&kept](int x) { return kept.front().CallFor<int>(x) + 1; });
    state.DoString(R"(
        local co = coroutine.create(function()
            Keeper.Keep(function(x) return x * 10 end)
            coroutine.yield()
        end)
        coroutine.resume(co)
        coroutine.resume(co)
        assert(coroutine.status(co) == "dead")
        assert(Keeper.CallBack(4) == 41)
        local inner = coroutine.wrap(function() return Keeper.CallBack(2) end)
        assert(inner() == 21)
    )");
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(kept.front().CallFor<int>(3), 30);
}

// A script that calls itself through the host without end stops at the same depth on every way
// back into the scripts, with the error "stack overflow" and, however deep it went, at most the
// innermost traceback. The depth is given back as the calls unwind.
TEST_F(RefTest, RecursionThroughTheHostStopsAtOneDepth) {
    Class<RefTest>(state, "Host")
        .Static("Call", [](const LuaFunction& fn) { fn.Call(); })
        .Static("CallField", [](const LuaTable& t) { t.Call("again"); })
        .Static("CallGlobal", [this](const std::string& name) { state.CallGlobal(name); })
        .Static("Run", [this](const std::string& code) { state.DoString(code); })
        .Static("Read", [](const LuaTable& t) { return t.Get("missing"); });
    state.DoString(R"lua(
        depth = 0
        function enter() depth = depth + 1 end
        routes = {
            ["function handle"] = function() local function again() enter() Host.Call(again) end
                                              Host.Call(again) end,
            ["table function"] = function() local t = {}
                                             function t:again() enter() Host.CallField(self) end
                                             Host.CallField(t) end,
            ["global function"] = function() function again() enter() Host.CallGlobal("again") end
                                              Host.CallGlobal("again") end,
            ["chunk"] = function() code = "enter() Host.Run(code)" Host.Run(code) end,
            ["metamethod"] = function() local t = setmetatable({}, { __index = function(t)
                                                      enter() return Host.Read(t) end })
                                         Host.Read(t) end,
        }
        function try(name)
            depth = 0
            local ok, err = pcall(routes[name])
            return not ok and tostring(err) or "(no error)", depth
        end
    )lua");
    const auto count = [](const std::string& text, const std::string& part) {
        int n = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    };
    for (const char* route :
         {"function handle", "table function", "global function", "chunk", "metamethod"}) {
        for (int round = 0; round < 2; ++round) {
            const auto error = state.CallGlobalFor<std::string>("try", route);
            // The call of try is the first of the host's 200 calls.
            EXPECT_EQ(state.GetGlobal("depth").AsInteger(), 199) << route;
            EXPECT_EQ(error.rfind("stack overflow", 0), 0U) << route << ": " << error;
            EXPECT_LE(count(error, "stack traceback:"), 1) << route << ": " << error;
            EXPECT_LT(error.size(), 4096U) << route;
        }
    }
    // Raised to the host, the error still holds one traceback.
    const std::string error = ErrorOf("routes['function handle']()");
    EXPECT_EQ(error.rfind("stack overflow\nstack traceback:", 0), 0U) << error;
    EXPECT_EQ(count(error, "stack traceback:"), 1) << error;
}

TEST_F(RefTest, HandlesOutliveTheirState) {
    LuaFunction fn;
    LuaTable t;
    {
        LuaState other;
        other.DoString("function f() end t = {}");
        fn = other.GetFunction("f");
        t = other.GetTable("t");
        EXPECT_TRUE(fn.present());
    }
    EXPECT_FALSE(fn.present());
    EXPECT_FALSE(fn.Call());
    EXPECT_FALSE(t.Call("x"));
    EXPECT_EQ(t.Length(), 0U);
    fn.Reset();  // dropping the last handles frees what the closed state left behind
}

TEST_F(RefTest, TableReadsAndWrites) {
    LuaTable t = state.NewTable();
    t.Set("name", std::string("x"));
    t.Set("n", 3);
    EXPECT_EQ(t.Get<std::string>("name"), "x");
    EXPECT_EQ(t.Get<int>("n"), 3);
    EXPECT_TRUE(t.Get("missing").isNil());
    EXPECT_EQ(t.Get<std::optional<int>>("missing"), std::nullopt);
    EXPECT_THROW(t.Get<int>("name"), ScriptError);
    EXPECT_FALSE(LuaTable().present());
    EXPECT_EQ(LuaTable().Get<int>("n"), 0);
    EXPECT_FALSE(state.GetTable("plain").present());  // a function is not a table
}

}  // namespace
}  // namespace vantrel::lua
