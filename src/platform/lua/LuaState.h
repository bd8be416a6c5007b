// The Lua state of the host: LuaJIT with the standard libraries, "cjson" loaded, `print`
// routed to the engine's info log, the built-in table `vantrel` (release, isNull), script
// search paths, and the host's entry points into the scripts (files, strings, globals).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lua/LuaError.h"
#include "platform/lua/LuaRef.h"
#include "platform/lua/LuaValue.h"

namespace vantrel::lua {

namespace detail {
struct StateCore;
}

/// @brief Owns one Lua state. Main thread only; not copyable.
class LuaState {
  public:
    LuaState();
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    /// @brief The VM state, for binding code that uses the C API directly.
    lua_State* raw() const { return L_; }
    /// @brief The LuaState that owns `L` (or one of its coroutines); null for foreign states.
    static LuaState* From(lua_State* L);

    /// @brief Appends a directory to the script search paths, the only places scripts come
    /// from (also for `require`: "dir/?.lua" and "dir/?/init.lua"; nothing else is in
    /// `package.path`).
    void AddSearchPath(const std::string& dir);
    /// @brief The search paths in the order they are tried.
    const std::vector<std::string>& searchPaths() const { return paths_; }
    /// @brief The first existing `dir/file` over the search paths (an absolute `file` as is,
    /// a relative one never from the working directory); nullopt when none exists.
    std::optional<std::string> Resolve(std::string_view file) const;

    /// @brief Runs a script file resolved through the search paths.
    /// @throws ScriptError when it is missing, does not compile or raises an error.
    void DoFile(std::string_view file);
    /// @brief Runs a chunk of code named `chunkName` in messages.
    /// @throws ScriptError when it does not compile or raises an error.
    void DoString(std::string_view code, std::string_view chunkName = "=(host)");

    /// @brief The global at a dotted name ("a.b.c"); nil when any part is missing.
    LuaValue GetGlobal(std::string_view dotted) const;
    /// @brief The table at a dotted name; an empty handle, with the error log "Lua table not
    /// found: " and the name, when it is not a table.
    LuaTable GetTable(std::string_view dotted) const;
    /// @brief The function at a dotted name (empty handle when it is not a function).
    LuaFunction GetFunction(std::string_view dotted) const;
    /// @brief Sets the global `name` (no dots) to `v`.
    template <class T>
    void SetGlobal(std::string_view name, const T& v) {
        lua::Push(L_, v);
        SetGlobalFromTop(name);
    }
    /// @brief A new empty table.
    LuaTable NewTable();

    /// @brief Calls the global function at a dotted name ("ProtocolManager.recieve") plainly
    /// (no table first), results dropped. A missing function is logged and skipped (false).
    template <class... A>
    bool CallGlobal(std::string_view dotted, const A&... args) {
        detail::CallScope call;
        if (!call.BeginGlobal(core_, dotted, static_cast<int>(sizeof...(A)))) {
            return false;
        }
        (lua::Push(call.L, args), ...);
        return call.Invoke(0);
    }
    /// @brief Like CallGlobal, but returns the first result as R (R{} when skipped).
    template <class R, class... A>
    R CallGlobalFor(std::string_view dotted, const A&... args) {
        detail::CallScope call;
        if (!call.BeginGlobal(core_, dotted, static_cast<int>(sizeof...(A)))) {
            return R{};
        }
        (lua::Push(call.L, args), ...);
        if (!call.Invoke(1)) {
            return R{};
        }
        return call.Result<R>();
    }

    /// @brief Runs a full garbage collection.
    void Collect();

  private:
    void SetGlobalFromTop(std::string_view name);

    lua_State* L_ = nullptr;
    detail::StateCore* core_ = nullptr;
    std::vector<std::string> paths_;
};

}  // namespace vantrel::lua
