// Script binding of CLuaManager: `CLuaManager.Inst` and its entry points into the scripts.
#include "app/AppBindings.h"
#include "app/CLuaManager.h"
#include "platform/lua/LuaClass.h"

namespace vantrel::detail {

void RegisterCLuaManagerBinding(lua::LuaState& state) {
    lua::Class<CLuaManager>(state, "CLuaManager")
        .StaticProperty("Inst", [] { return &CLuaManager::Inst(); })
        .Method("Update", &CLuaManager::Update)
        .Method("OnConnectServer", &CLuaManager::OnConnectServer)
        .Method("OnDisconnectServer", &CLuaManager::OnDisconnectServer)
        .Method("OnUserDisconnectServer", &CLuaManager::OnUserDisconnectServer)
        .Method("OnReconnectServer", &CLuaManager::OnReconnectServer)
        .Method("OnConnectException", &CLuaManager::OnConnectException)
        .Method("PlaySound", &CLuaManager::PlaySound)
        .Method("GameQuit", &CLuaManager::GameQuit)
        .Method("CallLuaFunction", &CLuaManager::CallLuaFunction);
}

}  // namespace vantrel::detail
