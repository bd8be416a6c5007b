// Script binding of CApp: `CApp.Inst`, the pause table, the start-up steps, the alert dialog,
// the native entry and the two request routines.
#include "app/AppBindings.h"
#include "app/CApp.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::app::detail {
namespace {

// Scripts cannot hold a routine: calling one of the request routines starts it on this host.
template <auto Routine>
void StartOnHost(CApp& app, std::string url, std::string jsonData, CApp::Headers headers,
                 lua::LuaFunction luaFunc) {
    // Makes the host component usable from scripts under the name CApp. Most entries bind a member
    // directly, but the two request routines go through StartOnHost, which takes the member
    // pointer as a template argument and so gives each routine its own plain function. That
    // function creates the coroutine, starts it on the host the script called and returns nothing;
    // the reply comes later through luaFunc. The arguments are moved along because the routines
    // keep their own copies.
    app.StartRoutine((app.*Routine)(std::move(url), std::move(jsonData), std::move(headers),
                                    std::move(luaFunc)));
}

}  // namespace

// Each Doc call describes the entry just before it, the first one the class itself, so a new entry
// belongs together with its Doc. The second Doc text lists the parameter names in the order of the
// C++ signature. Inst is a property, read without parentheses, and its lambda asks for the current
// host. The quoted names are what scripts use, "DowloadGlobalCfg" included, so changing one breaks
// its callers.
void RegisterCAppBinding(lua::LuaState& state) {
    lua::Class<CApp>(state, "CApp")
        .Doc(
            "The application host: starts the framework, drives the scripts every frame and "
            "forwards the back key, pause, resume and quit to them.")
        .StaticProperty("Inst", [] { return CApp::Inst(); })
        .Doc("The running host; nil before its first frame.")
        .Static("SetApplicationPauseLuaTable", &CApp::SetApplicationPauseLuaTable)
        .Doc(
            "Stores the table that receives `onBtnClickEscape` (back key) and "
            "`updateLoginTime` (return to the foreground); nil clears it.",
            "t")
        .Method("Init", &CApp::Init, lua::Defaults(std::string()))
        .Doc(
            "The host's set-up (already done on its first frame); a second start is refused "
            "with an error log line and changes nothing.",
            "str")
        .Method("StartFramework", &CApp::StartFramework)
        .Doc(
            "Starts the Lua manager and the resource manager (already done on the first "
            "frame); a second start is refused with an error log line and changes nothing.")
        .Method("ShowAlertDialog", &CApp::ShowAlertDialog)
        .Doc(
            "Asks the native activity for a two-button alert (`showAlertDialog`, the four "
            "texts joined by \",\" without escaping).",
            "title, message, confirmText, cancelText")
        .Method("AndroidCallLua", &CApp::AndroidCallLua)
        .Doc(
            "Entry point of a native message: logs \"Pelko \" and the number of "
            "\"|\"-separated parts.",
            "param")
        .Method("GetServerTime", &StartOnHost<&CApp::GetServerTime>)
        .Doc(
            "POSTs `jsonData` to `url` and calls `luaFunc` once with the reply, or with \"\" "
            "on failure (then also the analytics event \"dot_158\").",
            "url, jsonData, headers, luaFunc")
        .Method("DowloadGlobalCfg", &StartOnHost<&CApp::DowloadGlobalCfg>)
        .Doc(
            "GET (empty `jsonData`) or POST to `url`; calls `luaFunc` once with the reply, or "
            "with \"\" on failure or after more than 20 seconds without progress.",
            "url, jsonData, headers, luaFunc")
        .Field("isInitFramework", &CApp::isInitFramework)
        .Doc("True once the framework is up.");
}

}  // namespace vantrel::app::detail
