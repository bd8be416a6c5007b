// The application host's ways up to the folders above it: the script registration of every
// folder, the resource manager's start, the network dispatch of each frame and analytics
// events. The host's owner fills them and hands them to `CLuaManager` and `CApp` when it makes
// them; a hook left empty is skipped.
#pragma once

#include <functional>
#include <string>

namespace vantrel::lua {
class LuaState;
}

namespace vantrel::app {

/// @brief What the application host calls above itself (main thread only).
struct AppHooks {
    /// @brief Makes the host's classes visible to a new Lua state (`CLuaManager::InitStart`).
    std::function<void(lua::LuaState&)> registerBindings;
    /// @brief Starts the resource manager (`CApp::StartFramework`, after the Lua manager).
    std::function<void()> startResources;
    /// @brief Delivers the queued network events (every frame after `luaMain.update`).
    std::function<void()> dispatchNetwork;
    /// @brief Sends an analytics event by name.
    std::function<void(const std::string&)> analyticsEvent;
};

}  // namespace vantrel::app
