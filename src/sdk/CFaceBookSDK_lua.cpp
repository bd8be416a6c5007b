// Script binding of CFaceBookSDK.
#include "platform/lua/LuaClass.h"
#include "sdk/CFaceBookSDK.h"
#include "sdk/ClassBindings.h"

namespace vantrel::sdk {

void RegisterCFaceBookSDK(lua::LuaState& state) {
    lua::Class<CFaceBookSDK>(state, "CFaceBookSDK")
        .Static("CustomEvent", &CFaceBookSDK::CustomEvent);
}

}  // namespace vantrel::sdk
