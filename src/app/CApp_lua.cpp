// Script binding of CApp: `CApp.Inst`, the pause table, the alert dialog and native entry.
#include "app/AppBindings.h"
#include "app/CApp.h"
#include "platform/lua/LuaClass.h"

namespace vantrel::detail {

void RegisterCAppBinding(lua::LuaState& state) {
    lua::Class<CApp>(state, "CApp")
        .StaticProperty("Inst", [] { return CApp::Inst(); })
        .Static("SetApplicationPauseLuaTable", &CApp::SetApplicationPauseLuaTable)
        .Method("Init", &CApp::Init, lua::Defaults(std::string()))
        .Method("StartFramework", &CApp::StartFramework)
        .Method("ShowAlertDialog", &CApp::ShowAlertDialog)
        .Method("AndroidCallLua", &CApp::AndroidCallLua)
        .Field("isInitFramework", &CApp::isInitFramework);
}

}  // namespace vantrel::detail
