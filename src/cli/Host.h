// The host: the one owner of what a run of the game holds. It makes the pools' list, the engine
// (made current, with its tweens, Java side and vendor desk), the registries, the Lua manager and
// the network manager in one order and takes them and the scene down in the reverse one, so
// that one process can run one host after another (the runner's runs, every test). The static
// accessors (`CLuaManager::Inst()`, `CNetworkManager::Inst()`, `Engine::Instance()`,
// `TweenManager::Instance()`, `JavaSide::Instance()`) point into the host that lives.
#pragma once

#include <memory>

namespace vantrel::app {
struct AppHooks;
class CLuaManager;
}  // namespace vantrel::app

namespace vantrel::net {
class CNetworkManager;
}  // namespace vantrel::net

namespace vantrel::cli {

/// @brief Everything one run of the game holds (main thread only; one at a time).
class Host {
  public:
    /// @brief Makes the host: a new engine, made current, with the engine's process-wide facts,
    /// settings, time and input cleared, then its tween manager, Java side and vendor desk; the
    /// component types in the field registry, the canvases drawn by cameras, the event system,
    /// the Lua manager, then the network manager. The device facts, settings and native
    /// configuration are set after.
    /// @throws std::logic_error while another host lives.
    Host();
    /// @brief Destroys the scene (its components hold script handles and call the managers),
    /// then the network manager, the Lua manager with its state, the engine with its vendor
    /// desk, Java side and tween manager, and last forgets the pools and other singletons.
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// @brief The hooks the application host component (`CApp`) is made with.
    const app::AppHooks& appHooks() const;
    app::CLuaManager& luaManager();
    net::CNetworkManager& networkManager();

  private:
    struct Members;
    std::unique_ptr<Members> members_;
};

}  // namespace vantrel::cli
