// The host's Lua state: libraries, "cjson" preloaded, print to the engine log, the built-in
// table `vantrel`, search paths and running scripts.
#include "platform/lua/LuaState.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/lua/FrameLoop.h"
#include "platform/lua/LuaInternal.h"
#include "platform/lua/ScriptLoader.h"
#include "platform/lua/StackGuard.h"
#include "platform/lua/StateSeed.h"

extern "C" int luaopen_cjson(lua_State* L);

namespace vantrel::lua {

namespace detail {

namespace {

char kCoreKey;

// The message handler of the host's calls into the scripts: the message with the traceback of
// where it was raised. A message that it made already, passed on by the host from a call
// further in to the script that called the host, stays as it is: however deeply the calls
// nest, the error holds the innermost traceback once.
int Traceback(lua_State* L) {
    const int tracedRef = CoreOf(L)->tracedRef;
    lua_rawgeti(L, LUA_REGISTRYINDEX, tracedRef);
    if (lua_rawequal(L, 1, -1) != 0) {
        lua_settop(L, 1);
        return 1;
    }
    lua_pop(L, 1);
    const char* msg = lua_tostring(L, 1);
    if (msg == nullptr) {
        if (luaL_callmeta(L, 1, "__tostring") != 0 && lua_isstring(L, -1) != 0) {
            msg = lua_tostring(L, -1);
        } else {
            msg = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
        }
    }
    luaL_traceback(L, L, msg, 1);
    lua_pushvalue(L, -1);
    lua_rawseti(L, LUA_REGISTRYINDEX, tracedRef);
    return 1;
}

int Print(lua_State* L) {
    const StackGuard guard(L, "print");
    const int n = lua_gettop(L);
    std::string line;
    lua_getglobal(L, "tostring");
    for (int i = 1; i <= n; ++i) {
        lua_pushvalue(L, -1);
        lua_pushvalue(L, i);
        // A __tostring may print again: the call counts towards the host's depth limit.
        if (HostCall(L, 1, 1, 0) != 0) {
            return lua_error(L);
        }
        std::size_t len = 0;
        const char* s = lua_tolstring(L, -1, &len);
        if (s == nullptr) {
            return luaL_error(L, "'tostring' must return a string to 'print'");
        }
        if (i > 1) {
            line += '\t';
        }
        line.append(s, len);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    engine::Log::Info(line);
    return guard.Return(0);
}

// vantrel.release(v): the host skips its handles to v from now on.
int Release(lua_State* L) {
    const int t = lua_type(L, 1);
    if (t != LUA_TTABLE && t != LUA_TFUNCTION) {
        return luaL_argerror(L, 1, "table or function expected");
    }
    const StackGuard guard(L, "vantrel.release");
    StateCore* core = CoreOf(L);
    core->anyReleased = true;
    lua_rawgeti(L, LUA_REGISTRYINDEX, core->releasedRef);
    lua_pushvalue(L, 1);
    lua_pushnumber(L, core->serial);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    return guard.Return(0);
}

// vantrel.isNull(v): nil, or a host object that the engine destroyed.
int IsNullValue(lua_State* L) {
    const StackGuard guard(L, "vantrel.isNull");
    const Box* box = ToBox(L, 1);
    lua_pushboolean(L, lua_isnoneornil(L, 1) || (box != nullptr && box->cls->isNull != nullptr &&
                                                 box->cls->isNull(box->ptr)));
    return guard.Return(1);
}

// An error raised outside any protected call would end the process; the host gets it as a
// ScriptError instead (the C++ exception unwinds through the VM's frames on this platform).
int Panic(lua_State* L) {
    const char* msg = lua_tostring(L, -1);
    throw ScriptError(msg != nullptr ? msg : "unprotected error in the Lua state");
}

void SetField(lua_State* L, const char* name, lua_CFunction fn) {
    lua_pushcfunction(L, fn);
    lua_setfield(L, -2, name);
}

}  // namespace

namespace {

// Every bound call asks for the core of its state, mostly of the same one: each thread keeps
// the last main thread it asked about. Closing any state bumps the generation, so that a new
// state made at the address of a closed one is never mistaken for it.
std::atomic<unsigned> gClosedStates{0};
thread_local lua_State* tLastState = nullptr;
thread_local StateCore* tLastCore = nullptr;
thread_local unsigned tLastGeneration = 0;

// Takes and frees a run of references at once, so that the registry keeps their slots in its
// array part: a handle is then read with an index into it, not a hash lookup, at every call.
void ReserveRefSlots(lua_State* L) {
    constexpr int kSlots = 256;
    std::vector<int> refs;
    refs.reserve(kSlots);
    for (int i = 0; i < kSlots; ++i) {
        lua_pushboolean(L, 1);
        refs.push_back(luaL_ref(L, LUA_REGISTRYINDEX));
    }
    // Freed last to first, so that the lowest slots are handed out first again.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        luaL_unref(L, LUA_REGISTRYINDEX, *it);
    }
}

}  // namespace

void ForgetClosedState() {
    gClosedStates.fetch_add(1, std::memory_order_acq_rel);
}

StateCore* CoreOf(lua_State* L) {
    const unsigned generation = gClosedStates.load(std::memory_order_acquire);
    if (L == tLastState && generation == tLastGeneration) {
        return tLastCore;
    }
    lua_pushlightuserdata(L, &kCoreKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto* core = static_cast<StateCore*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    if (core != nullptr && core->L == L) {
        tLastState = L;
        tLastCore = core;
        tLastGeneration = generation;
    }
    return core;
}

void RunInternal(lua_State* L, const char* code, const char* name, int nargs, int nresults) {
    if (luaL_loadbuffer(L, code, std::char_traits<char>::length(code), name) != 0) {
        ThrowTop(L);
    }
    lua_insert(L, -(nargs + 1));
    if (HostCall(L, nargs, nresults, 0) != 0) {
        ThrowTop(L);
    }
}

}  // namespace detail

namespace {

lua_State* NewState() {
    const detail::SeededState seeded;
    return luaL_newstate();
}

}  // namespace

LuaState::LuaState() : L_(NewState()) {
    if (L_ == nullptr) {
        throw std::bad_alloc();
    }
    lua_atpanic(L_, &detail::Panic);
    luaL_openlibs(L_);
    core_ = new detail::StateCore;
    core_->L = L_;
    core_->owner = this;
    core_->nodes = 1;  // the state's own hold, dropped when it closes
    lua_pushlightuserdata(L_, &detail::kCoreKey);
    lua_pushlightuserdata(L_, core_);
    lua_rawset(L_, LUA_REGISTRYINDEX);
    detail::ReserveRefSlots(L_);

    lua_pushcfunction(L_, &detail::Traceback);
    core_->tracebackRef = luaL_ref(L_, LUA_REGISTRYINDEX);
    lua_newtable(L_);  // a value no script can raise: no message was made yet
    core_->tracedRef = luaL_ref(L_, LUA_REGISTRYINDEX);
    lua_newtable(L_);
    lua_newtable(L_);
    lua_pushstring(L_, "k");
    lua_setfield(L_, -2, "__mode");
    lua_setmetatable(L_, -2);
    core_->releasedRef = luaL_ref(L_, LUA_REGISTRYINDEX);

    // "cjson" is open and among the loaded modules before any script runs; the preload entry
    // stays for scripts that clear the loaded one to reload it.
    lua_getglobal(L_, "package");
    lua_getfield(L_, -1, "preload");
    lua_pushcfunction(L_, &luaopen_cjson);
    lua_setfield(L_, -2, "cjson");
    lua_pop(L_, 1);
    lua_getfield(L_, -1, "loaded");
    lua_pushcfunction(L_, &luaopen_cjson);
    lua_call(L_, 0, 1);
    lua_setfield(L_, -2, "cjson");
    lua_pop(L_, 1);
    lua_pop(L_, 1);
    detail::InstallScriptSearcher(L_);

    lua_register(L_, "print", &detail::Print);
    lua_newtable(L_);
    detail::SetField(L_, "release", &detail::Release);
    detail::SetField(L_, "isNull", &detail::IsNullValue);
    lua_setglobal(L_, "vantrel");

    detail::OpenInt64(L_, *core_);
    detail::OpenObjects(L_, *core_);
    detail::OpenMath(L_);
    detail::OpenTapedClocks(L_);
    OpenFrameLoop(*this);
}

LuaState::~LuaState() {
    // The frame loop's handles go while the state can still release them.
    auto subscribers = std::move(core_->loopEvents);
    subscribers.clear();
    // Handles dropped while the state closes (host objects freed by the collector) must not
    // touch it any more; the state's own hold on the core keeps it until the end.
    detail::ForgetClosedState();
    core_->L = nullptr;
    core_->owner = nullptr;
    lua_close(L_);
    core_->bound.clear();
    core_->overloads.clear();
    if (--core_->nodes == 0) {
        delete core_;
    }
}

LuaState* LuaState::From(lua_State* L) {
    detail::StateCore* core = detail::CoreOf(L);
    return core != nullptr ? core->owner : nullptr;
}

void LuaState::AddSearchPath(const std::string& dir) {
    paths_.push_back(dir);
    std::string path;
    for (const std::string& d : paths_) {
        if (!path.empty()) {
            path += ';';
        }
        path.append(d).append("/?.lua;").append(d).append("/?/init.lua");
    }
    lua_getglobal(L_, "package");
    lua_pushlstring(L_, path.data(), path.size());
    lua_setfield(L_, -2, "path");
    lua_pop(L_, 1);
}

std::optional<std::string> LuaState::Resolve(std::string_view file) const {
    std::error_code ec;
    if (std::filesystem::path(file).is_absolute()) {
        return std::filesystem::is_regular_file(file, ec) ? std::optional<std::string>(file)
                                                          : std::nullopt;
    }
    const std::optional<detail::ScriptFile> found = detail::FindScript(paths_, file);
    return found ? std::optional<std::string>(found->path) : std::nullopt;
}

namespace {

// Runs the chunk on top of the stack with a traceback; throws ScriptError.
void RunChunk(lua_State* L, int tracebackRef) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, tracebackRef);
    lua_insert(L, -2);
    const int handler = lua_gettop(L) - 1;
    const int status = detail::HostCall(L, 0, 0, handler);
    lua_remove(L, handler);
    if (status != 0) {
        detail::ThrowTop(L);
    }
}

}  // namespace

void LuaState::DoFile(std::string_view file) {
    std::optional<detail::ScriptFile> found;
    if (std::filesystem::path(file).is_absolute()) {
        if (const std::optional<std::string> path = Resolve(file)) {
            found = detail::ScriptFile{*path, *path};
        }
    } else {
        found = detail::FindScript(paths_, file);
    }
    if (!found) {
        throw ScriptError("cannot find script '" + std::string(file) +
                          "' in the search paths: " + detail::ListSearchPaths(paths_));
    }
    if (!detail::LoadScript(L_, *found)) {
        detail::ThrowTop(L_);
    }
    RunChunk(L_, core_->tracebackRef);
}

void LuaState::DoString(std::string_view code, std::string_view chunkName) {
    const std::string name(chunkName);
    if (luaL_loadbuffer(L_, code.data(), code.size(), name.c_str()) != 0) {
        detail::ThrowTop(L_);
    }
    RunChunk(L_, core_->tracebackRef);
}

LuaValue LuaState::GetGlobal(std::string_view dotted) const {
    const int top = lua_gettop(L_);
    try {
        detail::PushDotted(*core_, dotted);
    } catch (const ScriptError&) {
        lua_settop(L_, top);
        throw;
    }
    LuaValue v = Convert<LuaValue>::Get(L_, -1);
    lua_settop(L_, top);
    return v;
}

LuaTable LuaState::GetTable(std::string_view dotted) const {
    LuaTable table = GetGlobal(dotted).AsTable();
    if (!table.present()) {
        engine::Log::Error("Lua table not found: " + std::string(dotted));
    }
    return table;
}

LuaFunction LuaState::GetFunction(std::string_view dotted) const {
    return GetGlobal(dotted).AsFunction();
}

LuaTable LuaState::NewTable() {
    lua_newtable(L_);
    LuaTable t(LuaRef::FromStack(L_, -1));
    lua_pop(L_, 1);
    return t;
}

void LuaState::Collect() {
    lua_gc(L_, LUA_GCCOLLECT, 0);
}

void LuaState::SetGlobalFromTop(std::string_view name) {
    // Raw, so that a metatable the scripts put on the globals cannot fail the host's write.
    lua_pushlstring(L_, name.data(), name.size());
    lua_insert(L_, -2);
    lua_rawset(L_, LUA_GLOBALSINDEX);
}

}  // namespace vantrel::lua
