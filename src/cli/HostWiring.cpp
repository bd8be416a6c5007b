// The runner's wiring of the host.
#include "cli/HostWiring.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "anim/AnimBindings.h"
#include "app/AppBindings.h"
#include "app/AppHooks.h"
#include "app/CLuaManager.h"
#include "net/CNetworkManager.h"
#include "net/INetworkEvents.h"
#include "net/NetBindings.h"
#include "platform/engine/ui/CameraDrawing.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/EngineBindings.h"
#include "sdk/CUMengSDK.h"
#include "sdk/SdkBindings.h"
#include "ui/WidgetBindings.h"
#include "update/CResourceManager.h"
#include "update/UpdateBindings.h"
#include "util/UtilBindings.h"

namespace vantrel::cli {
namespace {

/// Messages go to the script function they name in the Lua manager's state (nothing before
/// the state exists); connection events go to the Lua manager's entries into the main table,
/// which do nothing while there is none.
class LuaManagerEvents final : public INetworkEvents {
  public:
    void OnMessage(std::string_view function, std::span<const std::uint8_t> body) override {
        if (CLuaManager::Inst().HasLuaState()) {
            CallWithReadBuffer(CLuaManager::Inst().GetLuaState(), function, body);
        }
    }
    void OnMessage(std::string_view function, const std::shared_ptr<ByteBuffer>& buffer) override {
        if (CLuaManager::Inst().HasLuaState()) {
            CallWithBuffer(CLuaManager::Inst().GetLuaState(), function, buffer);
        }
    }
    void OnConnectServer(int netState) override { CLuaManager::Inst().OnConnectServer(netState); }
    void OnDisconnectServer(int netState) override {
        CLuaManager::Inst().OnDisconnectServer(netState);
    }
    void OnUserDisconnectServer(int netState) override {
        CLuaManager::Inst().OnUserDisconnectServer(netState);
    }
    void OnReconnectServer(int netState) override {
        CLuaManager::Inst().OnReconnectServer(netState);
    }
    void OnConnectException(const std::string& reason) override {
        CLuaManager::Inst().OnConnectException(reason);
    }
};

}  // namespace

void RegisterHostBindings(lua::LuaState& state) {
    lua::RegisterEngineBindings(state);
    ui::RegisterToolkitBindings(state);
    RegisterWidgetBindings(state);
    RegisterAppBindings(state);
    RegisterUtilBindings(state);
    RegisterNetBindings(state);
    RegisterUpdateBindings(state);
    RegisterSdkBindings(state);
    RegisterAnimBindings(state);
}

void RegisterHostFields(ui::ComponentRegistry& registry) {
    RegisterWidgetFields(registry);
    RegisterUtilFields(registry);
}

void WireHost() {
    // Templates find the widgets' and utilities' fields in the registry.
    RegisterHostFields(ui::ComponentRegistry::Instance());
    AppHooks& hooks = AppHooks::Current();
    hooks.registerBindings = &RegisterHostBindings;
    ui::DrawCanvasesInCameraRenders();
    // Presses of the input script and of the window reach what the UI raycast finds there.
    ui::EventSystem::Install();
    hooks.startResources = &CResourceManager::Init;
    hooks.dispatchNetwork = [] { CNetworkManager::Inst().Update(); };
    hooks.analyticsEvent = &CUMengSDK::CustomEvent;
    static LuaManagerEvents events;
    CNetworkManager::SetEventTarget(&events);
}

}  // namespace vantrel::cli
