// Application constants of the host: frame rate, names, the update URL and the native activity.
#pragma once

#include <string>

namespace vantrel::app {

/// @brief Compile-time and start-up constants of the application.
struct AppConst {
    /// @brief Frames per second the host asks of the engine.
    static constexpr int GameFrameRate = 30;
    /// @brief Application name; its lower-case form names the data and script directories.
    static constexpr const char* AppName = "Vantrel";
    /// @brief Production URL of the update control file on the content network.
    static constexpr const char* HotUpdateUrl =
        "https://cdn.vantrel-game.example/hotUpdate/update_control.txt";
    /// @brief True: the hot update flow checks the content server; false: it skips the check.
    static inline bool UpdateMode = true;
    /// @brief Java class on which every static native call of the host is made.
    // A setting the runner may replace before the first frame; nothing can catch a failure to
    // allocate it at start-up anyway.
    static inline std::string NativeActivity =  // NOLINT(cert-err58-cpp)
        "com.vantrel.player.PlayerActivity";
    /// @brief Empty, or the package content directory that a development run reads instead of
    /// the data directory: `CFrameworkUtils::ExternalResPath(false)` and `LuaConst::luaResDir`
    /// then point into it, so edited scripts run without extraction. Set by the runner's --dev.
    static inline std::string DevelopmentResDir;
    /// @brief Development switches; nothing in the host reads them.
    static constexpr bool DebugMode = false;
    static constexpr bool LuaByteMode = false;
    static constexpr bool LuaBundleMode = false;

    /// @brief `AppName` in lower case ("vantrel").
    static std::string AppNameLower();
};

}  // namespace vantrel::app
