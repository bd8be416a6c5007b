// Script binding of CGameUtils (static members only).
#include "platform/lua/LuaClass.h"
#include "util/CGameUtils.h"
#include "util/UtilBindings.h"

namespace vantrel {

void RegisterUtilBindings(lua::LuaState& state) {
    // Without a third argument the Java method is called without one; nil does the same.
    lua::Class<CGameUtils>(state, "CGameUtils")
        .Static("CallNativeFunction",
                [](const std::string& className, const std::string& funcName) {
                    CGameUtils::CallNativeFunction(className, funcName, std::nullopt);
                })
        .Static("CallNativeFunction", &CGameUtils::CallNativeFunction)
        .Static("CallNativeFunction2",
                [](const std::string& className, const std::string& funcName) {
                    return CGameUtils::CallNativeFunction2(className, funcName, std::nullopt);
                })
        .Static("CallNativeFunction2", &CGameUtils::CallNativeFunction2)
        .Static("GetServerTime", &CGameUtils::GetServerTime)
        .Static("DowloadGlobalCfg", &CGameUtils::DowloadGlobalCfg)
        .Static("ShowAlertDialog", &CGameUtils::ShowAlertDialog)
        .Static("CallMethod", &CGameUtils::CallMethod);
}

}  // namespace vantrel
