// Script binding of CUMengSDK.
#include "platform/lua/LuaClass.h"
#include "sdk/CUMengSDK.h"
#include "sdk/SdkBindings.h"

namespace vantrel::sdk::detail {

// Exposes the event facade to scripts as the class "CUMengSDK", as one chained expression run by
// RegisterSdkBindings. Each Static call ties a script name to a C++ static method, and the Doc
// after it describes that entry, so the two must stay together when entries are added or moved.
void RegisterCUMengSDKBinding(lua::LuaState& state) {
    lua::Class<CUMengSDK>(state, "CUMengSDK")
        .Doc("UMeng analytics through the native activity.")
        .Static("InitSDK", &CUMengSDK::InitSDK)
        .Doc("Nothing to start on this side.")
        .Static("CustomEvent", &CUMengSDK::CustomEvent)
        .Doc("Sends the event `name` (`UmCustomEvent`).", "name")
        .Static("CustomEventAndNumber", &CUMengSDK::CustomEventAndNumber)
        .Doc("Sends the event with a number in plain decimal, \"name,value\" (`UmCustomEvent2`).",
             "name, value")
        .Static("CustomEventAndString", &CUMengSDK::CustomEventAndString)
        .Doc("Sends the event with a text, \"name,value\" (`UmCustomEvent2`).", "name, value")
        .Static("SetUserLevelId", &CUMengSDK::SetUserLevelId)
        .Doc("Sends the player's level in decimal (`UmSetUserLevel`).", "level");
}

}  // namespace vantrel::sdk::detail
