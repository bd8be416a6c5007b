// The native bridge, the host's request routines and script calls by module and function name.
#include "util/CGameUtils.h"

#include <stdexcept>

#include "app/CApp.h"
#include "app/CLuaManager.h"
#include "app/NativeCall.h"
#include "platform/lua/LuaValue.h"

namespace vantrel::util {
namespace {

app::CApp& LiveApp(const char* operation) {
    app::CApp* app = app::CApp::Inst();
    if (app == nullptr) {
        throw std::runtime_error(std::string("CGameUtils.") + operation +
                                 ": the application host is not running");
    }
    return *app;
}

}  // namespace

void CGameUtils::CallNativeFunction(const std::string& className, const std::string& funcName,
                                    const std::optional<std::string>& param) {
    app::CallNative(className, funcName, param);
}

std::string CGameUtils::CallNativeFunction2(const std::string& className,
                                            const std::string& funcName,
                                            const std::optional<std::string>& param) {
    return app::CallNativeString(className, funcName, param);
}

void CGameUtils::GetServerTime(const std::string& url, const std::string& jsonData,
                               const Headers& headers, const lua::LuaFunction& luaFunc) {
    app::CApp& app = LiveApp("GetServerTime");
    app.StartRoutine(app.GetServerTime(url, jsonData, headers, luaFunc));
}

void CGameUtils::DowloadGlobalCfg(const std::string& url, const std::string& jsonData,
                                  const Headers& headers, const lua::LuaFunction& luaFunc) {
    app::CApp& app = LiveApp("DowloadGlobalCfg");
    app.StartRoutine(app.DowloadGlobalCfg(url, jsonData, headers, luaFunc));
}

void CGameUtils::ShowAlertDialog(const std::string& title, const std::string& message,
                                 const std::string& confirmText, const std::string& cancelText) {
    LiveApp("ShowAlertDialog").ShowAlertDialog(title, message, confirmText, cancelText);
}

std::optional<std::vector<lua::LuaValue>> CGameUtils::CallMethod(
    const std::string& module, const std::string& func, const std::vector<lua::LuaValue>& args) {
    static constexpr std::string_view kCloneMark = "(Clone)";
    std::string name = module + "." + func;
    for (auto at = name.find(kCloneMark); at != std::string::npos; at = name.find(kCloneMark)) {
        name.erase(at, kCloneMark.size());
    }
    return app::CLuaManager::Inst().CallLuaFunction(name, args);
}

}  // namespace vantrel::util
