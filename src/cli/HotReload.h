// Hot reload of a development run (--dev --watch): the scripts and UI templates that change
// below the package's lua/ and ui/ folders are loaded again between frames, and the game's
// luaMain.onReload hears their names.
#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/FileWatcher.h"

namespace vantrel::cli {

/// @brief Watches one package content folder while it lives (main thread only).
class HotReload {
  public:
    /// @brief Watches `contentDir`'s lua/ and ui/ folders (those that exist) and keeps the
    /// templates the game reads from files. Throws std::runtime_error when no folder can be
    /// watched.
    explicit HotReload(std::string contentDir);
    ~HotReload();
    HotReload(const HotReload&) = delete;
    HotReload& operator=(const HotReload&) = delete;

    /// @brief Between two frames: takes the changes noticed since the last step and, once no
    /// further change came for a moment (an editor saving several files), loads them again and
    /// calls `luaMain:onReload(names)` with what was reloaded. Script errors of onReload are
    /// raised; those of a new version are logged and leave the old version running.
    void Step();

    /// @brief How long the files must stay quiet before they are reloaded.
    static constexpr std::chrono::milliseconds kQuietTime{100};

  private:
    void Apply(const std::vector<engine::FileChange>& changes);
    void ApplyScript(const std::string& relative, engine::FileChange::Kind kind,
                     std::vector<std::string>& names);
    void ApplyTemplate(const engine::FileChange& change, const std::string& relative,
                       std::vector<std::string>& names);
    /// Logs `text` the first time `file` gives it.
    void SayOnce(const std::string& file, const std::string& text);

    std::string contentDir_;
    engine::FileWatcher watcher_;
    std::map<std::string, engine::FileChange::Kind> pending_;
    std::chrono::steady_clock::time_point lastChange_;
    std::set<std::string> said_;
};

/// @brief The module that `require` loads from `relative`, a script's path below lua/
/// ("ui/shop.lua" and "ui/shop/init.lua" are "ui.shop"); empty for no script.
std::string ModuleNameOf(const std::string& relative);

}  // namespace vantrel::cli
