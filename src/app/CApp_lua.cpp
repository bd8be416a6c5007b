// Script binding of CApp: `CApp.Inst`, the pause table, the alert dialog and native entry.
#include "app/AppBindings.h"
#include "app/CApp.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::detail {

void RegisterCAppBinding(lua::LuaState& state) {
    lua::Class<CApp>(state, "CApp")
        .StaticProperty("Inst", [] { return CApp::Inst(); })
        .Static("SetApplicationPauseLuaTable", &CApp::SetApplicationPauseLuaTable)
        .Method("Init", &CApp::Init, lua::Defaults(std::string()))
        .Method("StartFramework", &CApp::StartFramework)
        .Method("ShowAlertDialog", &CApp::ShowAlertDialog)
        .Method("AndroidCallLua", &CApp::AndroidCallLua)
        // Scripts cannot hold a routine: calling one of these starts it on this host.
        .Method("GetServerTime",
                [](CApp& app, std::string url, std::string jsonData, CApp::Headers headers,
                   lua::LuaFunction luaFunc) {
                    app.StartRoutine(app.GetServerTime(std::move(url), std::move(jsonData),
                                                       std::move(headers), std::move(luaFunc)));
                })
        .Method("DowloadGlobalCfg",
                [](CApp& app, std::string url, std::string jsonData, CApp::Headers headers,
                   lua::LuaFunction luaFunc) {
                    app.StartRoutine(app.DowloadGlobalCfg(std::move(url), std::move(jsonData),
                                                          std::move(headers), std::move(luaFunc)));
                })
        .Field("isInitFramework", &CApp::isInitFramework);
}

}  // namespace vantrel::detail
