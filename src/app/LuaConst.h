// Script path settings: the extracted script directory and the binding's own switches.
#pragma once

#include <string>

namespace vantrel::app {

/// @brief Path settings of the Lua side of the host.
struct LuaConst {
    /// @brief Directory of the extracted scripts: "{persistent data path}/vantrel/lua" (in a
    /// development run, `AppConst::DevelopmentResDir` + "/lua").
    static std::string luaResDir();
    /// @brief Remote debugger directory: `luaResDir()` followed by "/mobdebug/".
    static std::string debuggerDir();
    /// @brief Platform folder name of the packaged resources.
    static constexpr const char* osDir = "Android";
    /// @brief Script sockets are available to the scripts.
    static constexpr bool openLuaSocket = true;
    /// @brief The remote debugger is not started.
    static constexpr bool openLuaDebugger = false;
};

}  // namespace vantrel::app
