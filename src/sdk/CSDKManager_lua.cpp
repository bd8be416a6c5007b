// Script binding of CSDKManager: the scripts hand over their receiver table.
#include "platform/lua/LuaClass.h"
#include "sdk/CSDKManager.h"
#include "sdk/SdkBindings.h"

namespace vantrel::sdk::detail {

void RegisterCSDKManagerBinding(lua::LuaState& state) {
    lua::Class<CSDKManager>(state, "CSDKManager")
        .Doc("Receiver of the native side's messages for the scripts.")
        .Static("Init", &CSDKManager::Init)
        .Doc("Stores `t` as the receiver of forwarded native messages.", "t")
        .Static("ListenCallBack", &CSDKManager::ListenCallBack)
        .Doc("Forwards \"name|arg\" to `t:name(arg)`; a missing function is logged.", "param");
}

}  // namespace vantrel::sdk::detail
