// Loading a module again: the new version runs as `require` would run it, then a protected
// merge moves its functions into the loaded table and rebinds their upvalues.
#include "platform/lua/ModuleReload.h"

#include "platform/lua/LuaInternal.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/ScriptLoader.h"

namespace vantrel::lua {
namespace {

// Tables nested deeper than this are left as they are (a cycle cannot recurse: every new
// table is merged once).
constexpr int kMaxMergeDepth = 64;

// The merge's fixed stack slots.
constexpr int kMap = 3;        // new table -> the loaded table it was merged into
constexpr int kFunctions = 4;  // every function to rebind, as a sequence
constexpr int kSeen = 5;       // the functions in kFunctions, as a set

void AddFunction(lua_State* L, int fn) {
    fn = detail::AbsIndex(L, fn);
    lua_pushvalue(L, fn);
    lua_rawget(L, kSeen);
    const bool seen = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (seen) {
        return;
    }
    lua_pushvalue(L, fn);
    lua_pushboolean(L, 1);
    lua_rawset(L, kSeen);
    lua_pushvalue(L, fn);
    lua_rawseti(L, kFunctions, static_cast<int>(lua_objlen(L, kFunctions)) + 1);
}

// Every function inside `t`, a new table that goes into the loaded module as it is.
void AddFunctionsOf(lua_State* L, int t, int depth) {
    t = detail::AbsIndex(L, t);
    lua_pushvalue(L, t);
    lua_rawget(L, kMap);
    const bool known = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (known || depth > kMaxMergeDepth) {
        return;
    }
    luaL_checkstack(L, 4, "module reload");
    lua_pushvalue(L, t);
    lua_pushvalue(L, t);
    lua_rawset(L, kMap);  // as its own: walked once, and rebinding leaves it
    lua_pushnil(L);
    while (lua_next(L, t) != 0) {
        if (lua_isfunction(L, -1)) {
            AddFunction(L, -1);
        } else if (lua_istable(L, -1)) {
            AddFunctionsOf(L, -1, depth + 1);
        }
        lua_pop(L, 1);
    }
}

// Merges the new table at `fresh` into the loaded table at `loaded`.
void MergeTable(lua_State* L, int loaded, int fresh, int depth) {
    loaded = detail::AbsIndex(L, loaded);
    fresh = detail::AbsIndex(L, fresh);
    luaL_checkstack(L, 8, "module reload");
    lua_pushvalue(L, fresh);
    lua_pushvalue(L, loaded);
    lua_rawset(L, kMap);
    // The pairs are taken first: merging may add keys to tables that the new version shares.
    lua_newtable(L);
    const int pairs = lua_gettop(L);
    int count = 0;
    lua_pushnil(L);
    while (lua_next(L, fresh) != 0) {
        lua_pushvalue(L, -2);
        lua_rawseti(L, pairs, ++count);
        lua_rawseti(L, pairs, ++count);
    }
    for (int i = 1; i < count; i += 2) {
        lua_rawgeti(L, pairs, i);      // key
        lua_rawgeti(L, pairs, i + 1);  // new value
        const int key = lua_gettop(L) - 1;
        const int value = key + 1;
        lua_pushvalue(L, key);
        lua_rawget(L, loaded);  // old value
        const int old = value + 1;
        lua_pushvalue(L, value);
        lua_rawget(L, kMap);
        const bool merged = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (lua_isfunction(L, value)) {
            AddFunction(L, value);
            lua_pushvalue(L, key);
            lua_pushvalue(L, value);
            lua_rawset(L, loaded);
        } else if (lua_istable(L, value) && lua_istable(L, old) &&
                   lua_rawequal(L, value, old) == 0 && !merged && depth < kMaxMergeDepth) {
            MergeTable(L, old, value, depth + 1);
        } else if (lua_isnil(L, old)) {
            if (lua_istable(L, value)) {
                AddFunctionsOf(L, value, depth + 1);
            }
            lua_pushvalue(L, key);
            lua_pushvalue(L, value);
            lua_rawset(L, loaded);
        }
        lua_settop(L, pairs);
    }
    lua_pop(L, 1);
}

// Points the upvalues of every function to rebind (and of the script functions they reach
// through upvalues) that hold a merged new table at the loaded table instead: the new code
// then works on the data the game has.
void Rebind(lua_State* L) {
    for (int i = 1; i <= static_cast<int>(lua_objlen(L, kFunctions)); ++i) {
        lua_rawgeti(L, kFunctions, i);
        const int fn = lua_gettop(L);
        if (lua_iscfunction(L, fn) == 0) {
            for (int up = 1; lua_getupvalue(L, fn, up) != nullptr; ++up) {
                if (lua_istable(L, -1)) {
                    lua_rawget(L, kMap);
                    if (lua_istable(L, -1)) {
                        lua_setupvalue(L, fn, up);
                        continue;
                    }
                } else if (lua_isfunction(L, -1)) {
                    AddFunction(L, -1);
                }
                lua_pop(L, 1);
            }
        }
        lua_pop(L, 1);
    }
}

// Protected: (loaded table, new table) -> nothing.
int MergeModule(lua_State* L) {
    lua_settop(L, 2);
    lua_newtable(L);  // kMap
    lua_newtable(L);  // kFunctions
    lua_newtable(L);  // kSeen
    MergeTable(L, 1, 2, 0);
    Rebind(L);
    return 0;
}

// The message on top of the stack as text (popped).
std::string PopMessage(lua_State* L) {
    const char* text = lua_tostring(L, -1);
    std::string message =
        text != nullptr ? text : std::string("(error object is a ") + luaL_typename(L, -1) + ")";
    lua_pop(L, 1);
    return message;
}

ModuleReload Failed(std::string error) {
    return {ModuleReload::Outcome::Failed, std::move(error)};
}

// With package.loaded and the loaded table on top of the stack: runs the new version and merges
// it. The stack is restored by the caller.
ModuleReload RunAndMerge(LuaState& state, std::string_view name, int loadedModules, int old) {
    lua_State* L = state.raw();
    const auto file = detail::FindModule(state.searchPaths(), name);
    if (!file) {
        return Failed("module '" + std::string(name) + "' is in no file of the search paths now: " +
                      detail::ListSearchPaths(state.searchPaths()));
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, detail::CoreOf(L)->tracebackRef);
    const int handler = lua_gettop(L);
    if (!detail::LoadScript(L, *file)) {
        return Failed(PopMessage(L));
    }
    lua_pushlstring(L, name.data(), name.size());
    const int status = detail::HostCall(L, 1, 1, handler);
    // A module of the old kind stores itself in package.loaded: the game keeps the loaded one.
    lua_pushlstring(L, name.data(), name.size());
    lua_rawget(L, loadedModules);
    lua_pushlstring(L, name.data(), name.size());
    lua_pushvalue(L, old);
    lua_rawset(L, loadedModules);
    if (status != 0) {
        lua_pop(L, 1);
        return Failed(PopMessage(L));
    }
    // The result, or else what the new version stored in package.loaded.
    if (lua_isnil(L, -2) && lua_rawequal(L, -1, old) == 0) {
        lua_replace(L, -2);
    } else {
        lua_pop(L, 1);
    }
    if (!lua_istable(L, -1)) {
        return {ModuleReload::Outcome::NotATable, {}};
    }
    if (lua_rawequal(L, -1, old) == 0) {
        lua_pushcfunction(L, &MergeModule);
        lua_pushvalue(L, old);
        lua_pushvalue(L, -3);
        if (detail::HostCall(L, 2, 0, handler) != 0) {
            return Failed(PopMessage(L));
        }
    }
    return {ModuleReload::Outcome::Reloaded, {}};
}

}  // namespace

ModuleReload ReloadModule(LuaState& state, std::string_view name) {
    lua_State* L = state.raw();
    const int top = lua_gettop(L);
    lua_pushliteral(L, "_LOADED");
    lua_rawget(L, LUA_REGISTRYINDEX);
    const int loadedModules = lua_gettop(L);
    ModuleReload result;
    if (lua_istable(L, loadedModules)) {
        lua_pushlstring(L, name.data(), name.size());
        lua_rawget(L, loadedModules);
        if (lua_istable(L, -1)) {
            result = RunAndMerge(state, name, loadedModules, lua_gettop(L));
        } else if (!lua_isnil(L, -1)) {
            result.outcome = ModuleReload::Outcome::NotATable;
        }
    }
    lua_settop(L, top);
    return result;
}

}  // namespace vantrel::lua
