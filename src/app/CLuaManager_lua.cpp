// Script binding of CLuaManager: `CLuaManager.Inst` and its entry points into the scripts.
#include "app/AppBindings.h"
#include "app/CLuaManager.h"
#include "platform/lua/LuaClass.h"

namespace vantrel::app::detail {

// Gives scripts the single CLuaManager and its calls back into script code. A script reads Inst
// and calls a method such as Update, which goes through the table the manager stored at start-up
// to a script function in the same state. InitStart, Reset and GetLuaState are not bound here, so
// creating and dropping the state stays with the C++ side.
void RegisterCLuaManagerBinding(lua::LuaState& state) {
    // Inst returns a reference, and the lambda turns it into a pointer to that same object, as the
    // manager cannot be copied. CallLuaFunction returns an optional, whose empty case is the nil
    // described in its text. Method names must keep their spelling, since scripts look them up by
    // it.
    lua::Class<CLuaManager>(state, "CLuaManager")
        .Doc(
            "The Lua manager: the host's named entry points into the main table `luaMain`, the "
            "audio table and global script functions.")
        .StaticProperty("Inst", [] { return &CLuaManager::Inst(); })
        .Doc("The one manager.")
        .Method("Update", &CLuaManager::Update)
        .Doc("Calls `luaMain:update()`.")
        .Method("OnConnectServer", &CLuaManager::OnConnectServer)
        .Doc("Calls `luaMain:onConnectServer(netState)`.", "netState")
        .Method("OnDisconnectServer", &CLuaManager::OnDisconnectServer)
        .Doc("Calls `luaMain:onDisconnectServer(netState)`.", "netState")
        .Method("OnUserDisconnectServer", &CLuaManager::OnUserDisconnectServer)
        .Doc("Calls `luaMain:onUserDisconnectServer(netState)`.", "netState")
        .Method("OnReconnectServer", &CLuaManager::OnReconnectServer)
        .Doc("Calls `luaMain:OnReconnectServer(netState)` (capital O).", "netState")
        .Method("OnConnectException", &CLuaManager::OnConnectException)
        .Doc("Calls `luaMain:OnConnectException(reason)` (capital O).", "reason")
        .Method("PlaySound", &CLuaManager::PlaySound)
        .Doc("Calls `playSound(name, force)` on the audio table.", "name, force")
        .Method("GameQuit", &CLuaManager::GameQuit)
        .Doc("Calls `luaMain:onApplicationQuit()`.")
        .Method("CallLuaFunction", &CLuaManager::CallLuaFunction)
        .Doc(
            "Calls the global function `name` (dotted names reach into tables) with `args` as "
            "its one argument; its first result as an array, nil when it returns nothing or "
            "does not exist.",
            "name, args");
}

}  // namespace vantrel::app::detail
