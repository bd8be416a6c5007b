// What the host holds, in the order they are made; members go in the reverse order.
#include "cli/Host.h"

#include <stdexcept>
#include <utility>

#include "app/AppHooks.h"
#include "app/CApp.h"
#include "app/CLuaManager.h"
#include "cli/HostWiring.h"
#include "core/SingletonList.h"
#include "net/CNetworkManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/CameraDrawing.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/native/JavaSide.h"
#include "platform/tween/TweenManager.h"
#include "platform/vendor/VendorDesk.h"
#include "sdk/CSDKManager.h"
#include "sdk/CUMengSDK.h"
#include "update/CResourceManager.h"

namespace vantrel::cli {
namespace {

bool g_hostLives = false;

/// Refuses a second host while one lives; the first member made, the last to go.
class OneHost {
  public:
    OneHost() {
        if (g_hostLives) {
            throw std::logic_error(
                "a host is running already in this process; take it down "
                "before making another");
        }
        g_hostLives = true;
    }
    ~OneHost() { g_hostLives = false; }
    OneHost(const OneHost&) = delete;
    OneHost& operator=(const OneHost&) = delete;
};

/// The pools and the other singletons that the scripts fill: forgotten when the host goes, after
/// everything that may still hand objects back to them, so that the next host makes its own.
class Singletons {
  public:
    Singletons() = default;
    ~Singletons() { core::DisposeSingletons(); }
    Singletons(const Singletons&) = delete;
    Singletons& operator=(const Singletons&) = delete;
};

/// The host's engine, current while it lives, with the libraries' services that hook into its
/// frames: the tweens, then the Java side, then the vendor desk (so a frame delivers the Java
/// side's messages before the vendor packages' answers). The process-wide facts, settings, time
/// and input start empty, whatever ran in the process before; whoever makes the host sets the
/// device facts, settings and native configuration after.
class HostEngine {
  public:
    HostEngine() {
        engine.MakeCurrent();
        engine.Reset();
        engine.Service<tween::TweenManager>();
        engine.Service<native::JavaSide>();
        engine.Service<vendor::VendorDesk>();
    }

    engine::Engine engine;
};

/// The registries and engine services the host's folders add to: the component types of
/// templates and scripts, the canvases drawn by cameras, and the UI raycast behind presses.
class Registries {
  public:
    Registries() {
        RegisterHostFields(engine::ui::ComponentRegistry::Instance());
        engine::ui::DrawCanvasesInCameraRenders();
        engine::ui::EventSystem::Install();
    }
};

/// Makes the network manager the instance while it lives; the body limit that the scripts may
/// have changed goes back to its default with it.
class NetworkInst {
  public:
    explicit NetworkInst(net::CNetworkManager& manager) { net::CNetworkManager::SetInst(&manager); }
    ~NetworkInst() {
        net::CNetworkManager::SetInst(nullptr);
        net::CNetworkManager::SetMaxBodySize(net::CNetworkManager::kDefaultMaxBodySize);
    }
    NetworkInst(const NetworkInst&) = delete;
    NetworkInst& operator=(const NetworkInst&) = delete;
};

/// The scene and what the scripts left in the host's statics, destroyed while the managers
/// still live: components call them and hold handles into the Lua state.
class Scene {
  public:
    Scene() = default;
    ~Scene() {
        engine::Engine::Instance().Reset();
        update::CResourceManager::inst.reset();
        app::CApp::SetApplicationPauseLuaTable({});
        sdk::CSDKManager::luaTable = {};
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
};

}  // namespace

struct Host::Members {
    explicit Members(app::AppHooks appHooks)
        : hooks(std::move(appHooks)), lua(hooks), network(lua), networkInst(network) {
        hooks.dispatchNetwork = [this] { network.Update(); };
    }

    OneHost one;
    Singletons singletons;
    HostEngine engine;
    Registries registries;
    app::AppHooks hooks;
    app::CLuaManager lua;
    net::CNetworkManager network;
    NetworkInst networkInst;
    Scene scene;
};

Host::Host() {
    app::AppHooks hooks;
    hooks.registerBindings = &RegisterHostBindings;
    hooks.startResources = &update::CResourceManager::Init;
    hooks.analyticsEvent = &sdk::CUMengSDK::CustomEvent;
    members_ = std::make_unique<Members>(std::move(hooks));
}

Host::~Host() = default;

const app::AppHooks& Host::appHooks() const {
    return members_->hooks;
}

app::CLuaManager& Host::luaManager() {
    return members_->lua;
}

net::CNetworkManager& Host::networkManager() {
    return members_->network;
}

}  // namespace vantrel::cli
