// Script binding of CSDKManager: the scripts hand over their receiver table.
#include "platform/lua/LuaClass.h"
#include "sdk/CSDKManager.h"
#include "sdk/ClassBindings.h"

namespace vantrel::sdk {

void RegisterCSDKManager(lua::LuaState& state) {
    lua::Class<CSDKManager>(state, "CSDKManager")
        .Static("Init", &CSDKManager::Init)
        .Static("ListenCallBack", &CSDKManager::ListenCallBack);
}

}  // namespace vantrel::sdk
