// The application host: the component on the application object that starts the framework on
// its first frame, drives the scripts every frame and forwards the back key, pause, resume and
// quit to them. It also offers the scripts two request routines and a native alert dialog.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "app/AppHooks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace vantrel::lua {
class LuaFunction;
class LuaTable;
}  // namespace vantrel::lua

namespace vantrel::app {

/// @brief The application host component.
class CApp : public engine::Component {
  public:
    /// @brief Request headers (name to value).
    using Headers = std::map<std::string, std::string>;

    /// @brief A host that reaches the folders above it through `hooks` (the host's owner gives
    /// them).
    explicit CApp(AppHooks hooks) : hooks_(std::move(hooks)) {}

    /// @brief The live host, or null before its first frame.
    static CApp* Inst();
    /// @brief Stores the table that receives the back key and the return to the foreground
    /// (an empty handle clears it).
    static void SetApplicationPauseLuaTable(const lua::LuaTable& table);

    /// @brief The host's set-up: survive scene changes, never sleep, 30 frames per second, then
    /// `StartFramework`. The argument is not used.
    void Init(const std::string& str);
    /// @brief Starts the Lua manager and the resource manager; does nothing more when the Lua
    /// manager refuses a second start.
    void StartFramework();
    /// @brief Asks the native activity for a two-button alert ("showAlertDialog", the four
    /// texts joined by ",").
    void ShowAlertDialog(const std::string& title, const std::string& message,
                         const std::string& confirmText, const std::string& cancelText);
    /// @brief Entry point of a message from the native side: logs "Pelko " and the number of
    /// '|'-separated parts.
    void AndroidCallLua(const std::string& param);
    /// @brief POSTs `jsonData` to `url` and calls `luaFunc` once with the reply or "".
    engine::Routine GetServerTime(std::string url, std::string jsonData, Headers headers,
                                  lua::LuaFunction luaFunc);
    /// @brief GET (empty `jsonData`) or POST to `url` under a 20-second stall watchdog on the
    /// game clock; calls `luaFunc` once with the reply or "".
    engine::Routine DowloadGlobalCfg(std::string url, std::string jsonData, Headers headers,
                                     lua::LuaFunction luaFunc);

    /// @brief False until `StartFramework` has finished.
    bool isInitFramework = false;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    bool ReceiveMessage(std::string_view method, std::string_view arg) override;

  private:
    AppHooks hooks_;
};

}  // namespace vantrel::app
