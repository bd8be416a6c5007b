// Cost of calls across the binding, each beside raw Lua C API code doing the same work in the
// same run: host-to-script (a table's function by name, a function handle) and script-to-host
// (a static function, an instance method, a property read). Prints ours/raw ratios and their
// goals at the end.
#include <benchmark/benchmark.h>

#include <cstring>
#include <lua.hpp>
#include <memory>
#include <string>

#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaState.h"
#include "support/Goals.h"

namespace vantrel::lua {
namespace {

constexpr int kLoop = 1000;  // script-side calls per benchmark iteration

struct Counter {
    int value = 7;
    int Get(int x) const { return value + x; }
};

// Message handler for lua_pcall: it replaces the error value with that text plus a stack trace.
// Level 1 starts the trace at the function that raised the error, leaving this handler out.
int Traceback(lua_State* L) {
    luaL_traceback(L, L, lua_tostring(L, 1), 1);
    return 1;
}

// One state with both the binding's classes and their raw counterparts.
struct Fixture {
    // Fills one Lua state with both sides of each comparison. The order matters: the scripts must
    // define handler and plain before they are looked up, and object must exist before RegisterRaw
    // stores its address.
    Fixture() {
        L = state.raw();
        state.DoString(R"(
            handler = {}
            function handler:onEvent(x) return x end
            function plain(x) return x end
        )");
        table = state.GetTable("handler");
        fn = state.GetFunction("plain");
        Class<Counter>(state, "Counter")
            .Static("Add", [](int a, int b) { return a + b; })
            .Method("Get", &Counter::Get)
            .Field("value", &Counter::value);
        object = std::make_shared<Counter>();
        state.SetGlobal("obj", object);
        RegisterRaw();
        // luaL_ref pops the value it stores, so each push and ref pair leaves the stack as it was,
        // and the raw benchmarks later fetch the value by integer.
        lua_pushcfunction(L, &Traceback);
        tracebackRef = luaL_ref(L, LUA_REGISTRYINDEX);
        lua_getglobal(L, "handler");
        tableRef = luaL_ref(L, LUA_REGISTRYINDEX);
        lua_getglobal(L, "plain");
        fnRef = luaL_ref(L, LUA_REGISTRYINDEX);
    }

    // Raw equivalents: a static C function; a userdata whose metatable's __index is its table
    // of methods, each checking its self; and one whose property read goes through a C __index.
    static int RawAdd(lua_State* L) {
        lua_pushinteger(L, luaL_checkinteger(L, 1) + luaL_checkinteger(L, 2));
        return 1;
    }
    struct Holder {
        Counter* counter;
    };
    static Counter* RawSelf(lua_State* L) {
        auto* self = static_cast<Holder*>(lua_touserdata(L, 1));
        if (self == nullptr || lua_getmetatable(L, 1) == 0 ||
            !lua_rawequal(L, -1, lua_upvalueindex(1))) {
            luaL_typerror(L, 1, "RawCounter");
            return nullptr;
        }
        lua_pop(L, 1);
        return self->counter;
    }
    static int RawGet(lua_State* L) {
        lua_pushinteger(L, RawSelf(L)->Get(static_cast<int>(luaL_checkinteger(L, 2))));
        return 1;
    }
    static int RawIndex(lua_State* L) {
        const char* key = luaL_checkstring(L, 2);
        if (std::strcmp(key, "value") == 0) {
            lua_pushinteger(L, RawSelf(L)->value);
            return 1;
        }
        lua_pushnil(L);
        return 1;
    }
    // Leaves a userdata holding `object` on the stack, with an empty metatable below it.
    void PushRawBox() {
        auto* box = static_cast<Holder*>(lua_newuserdata(L, sizeof(Holder)));
        box->counter = object.get();
        lua_newtable(L);
        lua_insert(L, -2);
    }
    void RegisterRaw() {
        lua_newtable(L);
        lua_pushcfunction(L, &RawAdd);
        lua_setfield(L, -2, "Add");
        lua_setglobal(L, "Raw");

        PushRawBox();     // metatable, box
        lua_newtable(L);  // methods
        lua_pushvalue(L, -3);
        lua_pushcclosure(L, &RawGet, 1);
        lua_setfield(L, -2, "Get");
        lua_setfield(L, -3, "__index");
        lua_insert(L, -2);  // box, metatable
        lua_setmetatable(L, -2);
        lua_setglobal(L, "rawObj");

        PushRawBox();
        lua_pushvalue(L, -2);
        lua_pushcclosure(L, &RawIndex, 1);
        lua_setfield(L, -3, "__index");
        lua_insert(L, -2);
        lua_setmetatable(L, -2);
        lua_setglobal(L, "rawProps");
    }

    // A compiled loop of script-side calls, run through a raw protected call.
    int Loop(const std::string& body) {
        // The chunk returns a function, so the single lua_call below compiles and unwraps it, and
        // only the inner function is kept in the registry. Compiling therefore stays out of what
        // RunLoop measures. The body may use the locals s and i.
        const std::string code = "return function() local s = 0 for i = 1, " +
                                 std::to_string(kLoop) + " do " + body + " end return s end";
        luaL_loadstring(L, code.c_str());
        lua_call(L, 0, 1);
        return luaL_ref(L, LUA_REGISTRYINDEX);
    }
    void RunLoop(int ref) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
        lua_call(L, 0, 1);
        // Drops the returned sum; without this the stack would grow by one slot with each call.
        lua_pop(L, 1);
    }

    // Declared before table and fn because members are destroyed in reverse order: the handles go
    // while the state still exists.
    LuaState state;
    lua_State* L = nullptr;
    LuaTable table;
    LuaFunction fn;
    std::shared_ptr<Counter> object;
    int tracebackRef = LUA_NOREF;
    int tableRef = LUA_NOREF;
    int fnRef = LUA_NOREF;
};

// Built on first use and shared by the benchmarks, so both sides of a pair run in the same Lua
// state.
Fixture& F() {
    static Fixture fixture;
    return fixture;
}

void TableByName_Ours(benchmark::State& s) {
    while (s.KeepRunning()) {
        F().table.Call("onEvent", 1);
    }
}
void TableByName_Raw(benchmark::State& s) {
    lua_State* L = F().L;
    while (s.KeepRunning()) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, F().tracebackRef);
        lua_rawgeti(L, LUA_REGISTRYINDEX, F().tableRef);
        // The function lands above the table; the insert below swaps them, so that the table
        // becomes the self argument, as in handler:onEvent(1).
        lua_getfield(L, -1, "onEvent");
        if (lua_isfunction(L, -1)) {
            lua_insert(L, -2);
            lua_pushinteger(L, 1);
            // With handler, function, table and 1 on the stack, index -4 is the traceback handler.
            // The two arguments are self and 1, and the result is discarded.
            if (lua_pcall(L, 2, 0, -4) != 0) {
                lua_pop(L, 1);
            }
        }
        // Clears the handler, and also the table and the looked-up value when that was not a
        // function.
        lua_settop(L, 0);
    }
}
void FunctionHandle_Ours(benchmark::State& s) {
    while (s.KeepRunning()) {
        F().fn.Call(1);
    }
}
void FunctionHandle_Raw(benchmark::State& s) {
    lua_State* L = F().L;
    while (s.KeepRunning()) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, F().tracebackRef);
        lua_rawgeti(L, LUA_REGISTRYINDEX, F().fnRef);
        lua_pushinteger(L, 1);
        // One argument fewer than in the by-name case, so the handler sits at -3.
        if (lua_pcall(L, 1, 0, -3) != 0) {
            lua_pop(L, 1);
        }
        lua_settop(L, 0);
    }
}

void ScriptLoop(benchmark::State& s, const char* body) {
    const int ref = F().Loop(body);
    while (s.KeepRunning()) {
        F().RunLoop(ref);
    }
    s.SetItemsProcessed(s.iterations() * kLoop);
}
void StaticFunction_Ours(benchmark::State& s) {
    ScriptLoop(s, "s = s + Counter.Add(i, 1)");
}
void StaticFunction_Raw(benchmark::State& s) {
    ScriptLoop(s, "s = s + Raw.Add(i, 1)");
}
void InstanceMethod_Ours(benchmark::State& s) {
    ScriptLoop(s, "s = s + obj:Get(i)");
}
void InstanceMethod_Raw(benchmark::State& s) {
    ScriptLoop(s, "s = s + rawObj:Get(i)");
}
void PropertyRead_Ours(benchmark::State& s) {
    ScriptLoop(s, "s = s + obj.value");
}
void PropertyRead_Raw(benchmark::State& s) {
    ScriptLoop(s, "s = s + rawProps.value");
}

// main finds the pairs by these function names, so a new pair needs the _Ours and _Raw suffixes
// and its stem in the list there.
BENCHMARK(TableByName_Ours);
BENCHMARK(TableByName_Raw);
BENCHMARK(FunctionHandle_Ours);
BENCHMARK(FunctionHandle_Raw);
BENCHMARK(StaticFunction_Ours);
BENCHMARK(StaticFunction_Raw);
BENCHMARK(InstanceMethod_Ours);
BENCHMARK(InstanceMethod_Raw);
BENCHMARK(PropertyRead_Ours);
BENCHMARK(PropertyRead_Raw);

}  // namespace
}  // namespace vantrel::lua

int main(int argc, char** argv) {
    using namespace vantrel;
    // Several repetitions by default: the ratios compare the fastest of each.
    return bench::RunBenchmarks(
        argc, argv,
        [](const bench::RatioReporter& r) {
            for (const char* name : {"TableByName", "FunctionHandle", "StaticFunction",
                                     "InstanceMethod", "PropertyRead"}) {
                bench::ReportGoal(std::string(name) + ", ours / raw",
                                  bench::Ratio(r.GetFastest(std::string(name) + "_Ours"),
                                               r.GetFastest(std::string(name) + "_Raw")),
                                  bench::Goal::Within, 2.0);
            }
        },
        {"--benchmark_repetitions=5"});
}
