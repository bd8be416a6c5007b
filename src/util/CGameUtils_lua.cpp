// Script binding of CGameUtils (static members only).
#include "platform/lua/LuaClass.h"
#include "util/CGameUtils.h"
#include "util/UtilBindings.h"

namespace vantrel::detail {

void RegisterCGameUtilsBinding(lua::LuaState& state) {
    // Without a third argument the Java method is called without one; nil does the same.
    lua::Class<CGameUtils>(state, "CGameUtils")
        .Doc(
            "Game utilities: the native bridge, the host's request routines and calls into "
            "the scripts by module and function name.")
        .Static("CallNativeFunction",
                [](const std::string& className, const std::string& funcName) {
                    CGameUtils::CallNativeFunction(className, funcName, std::nullopt);
                })
        .Doc(
            "Calls the static Java method `funcName` of `className`; without `param` (or with "
            "nil) no argument is passed.",
            "className, funcName")
        .Static("CallNativeFunction", &CGameUtils::CallNativeFunction)
        .Static("CallNativeFunction2",
                [](const std::string& className, const std::string& funcName) {
                    return CGameUtils::CallNativeFunction2(className, funcName, std::nullopt);
                })
        .Doc("The same for a Java method that returns a string; returns that string.",
             "className, funcName")
        .Static("CallNativeFunction2", &CGameUtils::CallNativeFunction2)
        .Static("GetServerTime", &CGameUtils::GetServerTime)
        .Doc(
            "`CApp.Inst:GetServerTime(...)`: POSTs `jsonData` and calls `luaFunc` once with "
            "the reply or \"\"; an error while no host runs.",
            "url, jsonData, headers, luaFunc")
        .Static("DowloadGlobalCfg", &CGameUtils::DowloadGlobalCfg)
        .Doc(
            "`CApp.Inst:DowloadGlobalCfg(...)`: GET or POST under a 20-second stall "
            "watchdog; calls `luaFunc` once with the reply or \"\"; an error while no host "
            "runs.",
            "url, jsonData, headers, luaFunc")
        .Static("ShowAlertDialog", &CGameUtils::ShowAlertDialog)
        .Doc("`CApp.Inst:ShowAlertDialog(...)`.", "title, message, confirmText, cancelText")
        .Static("CallMethod", &CGameUtils::CallMethod)
        .Doc(
            "Calls the global function `module.func` (every \"(Clone)\" removed) with `args` "
            "as its one argument; its first result as an array, or nil.",
            "module, func, args");
}

}  // namespace vantrel::detail
