// The host's per-frame overhead: CApp's frame step (luaMain.update through CLuaManager, then an
// empty network dispatch and the back-key check) against a bare lua_pcall of the same empty
// update function (goal: within 1.5x), and against raw code that does the work a host call
// must do: look the function up by name and run it under a traceback handler (goal: within 1.2x).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "app/CApp.h"
#include "app/CLuaManager.h"
#include "cli/Host.h"
#include "net/CNetworkManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lua/LuaState.h"
#include "support/Goals.h"

namespace {

namespace fs = std::filesystem;
using namespace vantrel;

/// A started host whose main script has an empty update.
class StartedHost {
  public:
    StartedHost() {
        dir_ = fs::temp_directory_path() / ("vantrel-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "vantrel/lua/framework");
        std::ofstream(dir_ / "vantrel/lua/framework/luaMain.lua")
            << "luaMain = {}\nfunction luaMain:update() end\n";
        engine::Application::facts().persistentDataPath = dir_.string();
        engine::Time::SetFixedStep(0.01);
        auto object = engine::SceneObject::Create("App");
        app_ = object->AddComponent<app::CApp>(host_.appHooks());
        engine::Engine::Instance().RunFrame();
    }
    ~StartedHost() { fs::remove_all(dir_); }

    app::CApp& app() { return *app_; }

  private:
    fs::path dir_;
    cli::Host host_;
    std::shared_ptr<app::CApp> app_;
};

StartedHost& TheHost() {
    // The engine is made first, so that it outlives the host, which takes its scene down.
    engine::Engine::Instance();
    static StartedHost host;
    return host;
}

void BM_HostFrameStep(benchmark::State& state) {
    app::CApp& app = TheHost().app();
    for ([[maybe_unused]] auto _ : state) {
        app.Update();
    }
}
BENCHMARK(BM_HostFrameStep);

// The two parts of the frame step, to see where the time goes.
void BM_LuaManagerUpdate(benchmark::State& state) {
    TheHost();
    for ([[maybe_unused]] auto _ : state) {
        app::CLuaManager::Inst().Update();
    }
}
BENCHMARK(BM_LuaManagerUpdate);

void BM_EmptyNetworkDispatch(benchmark::State& state) {
    TheHost();
    for ([[maybe_unused]] auto _ : state) {
        net::CNetworkManager::Inst().Update();
    }
}
BENCHMARK(BM_EmptyNetworkDispatch);

void BM_BarePcall(benchmark::State& state) {
    TheHost();
    lua_State* L = app::CLuaManager::Inst().GetLuaState().raw();
    lua_getglobal(L, "luaMain");
    lua_getfield(L, -1, "update");
    const int fn = luaL_ref(L, LUA_REGISTRYINDEX);
    const int table = luaL_ref(L, LUA_REGISTRYINDEX);
    for ([[maybe_unused]] auto _ : state) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, fn);
        lua_rawgeti(L, LUA_REGISTRYINDEX, table);
        if (lua_pcall(L, 1, 0, 0) != 0) {
            state.SkipWithError(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
    }
    luaL_unref(L, LUA_REGISTRYINDEX, fn);
    luaL_unref(L, LUA_REGISTRYINDEX, table);
}
BENCHMARK(BM_BarePcall);

// Raw code doing what a host call must do: look the function up by name at every call and
// run it under a traceback handler (the scripts' traceback reaches the host with each error).
void BM_RawLookupAndTraceback(benchmark::State& state) {
    TheHost();
    lua_State* L = app::CLuaManager::Inst().GetLuaState().raw();
    lua_getglobal(L, "debug");
    lua_getfield(L, -1, "traceback");
    const int traceback = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_pop(L, 1);
    lua_getglobal(L, "luaMain");
    const int table = luaL_ref(L, LUA_REGISTRYINDEX);
    for ([[maybe_unused]] auto _ : state) {
        const int base = lua_gettop(L);
        lua_rawgeti(L, LUA_REGISTRYINDEX, traceback);
        lua_rawgeti(L, LUA_REGISTRYINDEX, table);
        lua_pushliteral(L, "update");
        lua_rawget(L, -2);
        lua_insert(L, -2);
        if (lua_pcall(L, 1, 0, base + 1) != 0) {
            state.SkipWithError(lua_tostring(L, -1));
        }
        lua_settop(L, base);
    }
    luaL_unref(L, LUA_REGISTRYINDEX, traceback);
    luaL_unref(L, LUA_REGISTRYINDEX, table);
}
BENCHMARK(BM_RawLookupAndTraceback);

}  // namespace

int main(int argc, char** argv) {
    // CPU time: the step is single-threaded, and other work on the machine disturbs it less.
    return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
        const double host = r.GetCpu("BM_HostFrameStep");
        bench::ReportGoal("host frame step / bare lua_pcall",
                          bench::Ratio(host, r.GetCpu("BM_BarePcall")), bench::Goal::Within, 1.5);
        bench::ReportGoal("host frame step / raw lookup by name with traceback",
                          bench::Ratio(host, r.GetCpu("BM_RawLookupAndTraceback")),
                          bench::Goal::Within, 1.2);
    });
}
