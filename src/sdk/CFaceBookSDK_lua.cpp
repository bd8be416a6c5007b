// Script binding of CFaceBookSDK.
#include "platform/lua/LuaClass.h"
#include "sdk/CFaceBookSDK.h"
#include "sdk/SdkBindings.h"

namespace vantrel::sdk::detail {

// Publishes the Facebook event facade to Lua, binding the one static method directly, so the
// script's text reaches the host activity unchanged.
void RegisterCFaceBookSDKBinding(lua::LuaState& state) {
    lua::Class<CFaceBookSDK>(state, "CFaceBookSDK")
        .Doc("Facebook events through the native activity.")
        .Static("CustomEvent", &CFaceBookSDK::CustomEvent)
        .Doc("`fbCustomEvent` with the text `s`.", "s");
}

}  // namespace vantrel::sdk::detail
