// Static services for the scripts: native calls, the application host's request routines and
// alert dialog, and calls back into the scripts by module and function name.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::lua {
class LuaFunction;
class LuaValue;
}  // namespace vantrel::lua

namespace vantrel {

/// @brief Static utilities shared by the host and the scripts.
class CGameUtils {
  public:
    /// @brief Request headers as the scripts pass them (name to value).
    using Headers = std::map<std::string, std::string>;

    /// @brief Calls the static Java method `funcName` of `className`, with no argument when
    /// `param` is empty, else with `param` as its one string argument; no result.
    static void CallNativeFunction(const std::string& className, const std::string& funcName,
                                   const std::optional<std::string>& param);
    /// @brief The same for a Java method that returns a string; returns that string.
    static std::string CallNativeFunction2(const std::string& className,
                                           const std::string& funcName,
                                           const std::optional<std::string>& param);

    /// @brief Starts `CApp::GetServerTime` on the live application host.
    /// @throws std::runtime_error when no host runs yet.
    static void GetServerTime(const std::string& url, const std::string& jsonData,
                              const Headers& headers, const lua::LuaFunction& luaFunc);
    /// @brief Starts `CApp::DowloadGlobalCfg` (stall watchdog) on the live application host.
    /// @throws std::runtime_error when no host runs yet.
    static void DowloadGlobalCfg(const std::string& url, const std::string& jsonData,
                                 const Headers& headers, const lua::LuaFunction& luaFunc);
    /// @brief `CApp::ShowAlertDialog` on the live application host.
    static void ShowAlertDialog(const std::string& title, const std::string& message,
                                const std::string& confirmText, const std::string& cancelText);
    /// @brief Calls the global script function `module.func` (every "(Clone)" removed) with one
    /// array argument; its first result as an array, or nothing when there is no such function.
    static std::optional<std::vector<lua::LuaValue>> CallMethod(
        const std::string& module, const std::string& func, const std::vector<lua::LuaValue>& args);
};

}  // namespace vantrel
