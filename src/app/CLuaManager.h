// The Lua manager: owns the one Lua state of the app, starts the scripts and offers the host
// named entry points into the main table `luaMain`, the audio table and global script functions.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppHooks.h"

namespace vantrel::lua {
class LuaState;
class LuaTable;
class LuaValue;
}  // namespace vantrel::lua

namespace vantrel::app {

/// @brief The one Lua manager of the app (main thread only); the host's owner makes it.
class CLuaManager {
  public:
    /// @brief Becomes the instance; `hooks.registerBindings` registers the host classes with the
    /// state that `InitStart` creates.
    /// @throws std::logic_error while another Lua manager lives.
    explicit CLuaManager(AppHooks hooks);
    ~CLuaManager();
    CLuaManager(const CLuaManager&) = delete;
    CLuaManager& operator=(const CLuaManager&) = delete;

    /// @brief The instance of the running host.
    /// @throws std::logic_error when no host is running.
    static CLuaManager& Inst();

    /// @brief The Lua state; throws std::logic_error before `InitStart`.
    lua::LuaState& GetLuaState();
    /// @brief True once `InitStart` has created the state.
    bool HasLuaState() const;

    /// @brief Creates the state, registers the host classes (`AppHooks::registerBindings`),
    /// runs "framework/luaMain.lua",
    /// calls `luaMain.start` and keeps the table returned by `luaMain.getAudioManager()`.
    /// Once the state exists, a further call logs an error and returns false, changing nothing.
    bool InitStart();
    /// @brief Creates the state with the host classes ahead of `InitStart`, which then runs the
    /// scripts in it (a test bench runs its test files in the game's state before the game
    /// starts); returns the existing state when there is one.
    lua::LuaState& CreateState();

    /// @brief `luaMain.update(luaMain)`.
    void Update();
    /// @brief `luaMain.onConnectServer(luaMain, netState)`.
    void OnConnectServer(int netState);
    /// @brief `luaMain.onDisconnectServer(luaMain, netState)`.
    void OnDisconnectServer(int netState);
    /// @brief `luaMain.onUserDisconnectServer(luaMain, netState)`.
    void OnUserDisconnectServer(int netState);
    /// @brief `luaMain.OnReconnectServer(luaMain, netState)` (capital O).
    void OnReconnectServer(int netState);
    /// @brief `luaMain.OnConnectException(luaMain, reason)` (capital O).
    void OnConnectException(const std::string& reason);
    /// @brief `playSound(audio table, name, force)` on the audio table.
    void PlaySound(const std::string& name, bool force);
    /// @brief `luaMain.onApplicationQuit(luaMain)`.
    void GameQuit();
    /// @brief Calls the global function `name` (dotted names reach into tables) with `args` as one
    /// array; its first result as an array, nothing when it returns nothing or does not exist.
    std::optional<std::vector<lua::LuaValue>> CallLuaFunction(
        const std::string& name, const std::vector<lua::LuaValue>& args);

    /// @brief The main table, empty when the main script did not define it.
    const lua::LuaTable& luaMainTable() const;
    /// @brief The audio table, empty until `getAudioManager` returned one.
    const lua::LuaTable& luaAudioMgr() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vantrel::app
