// The runner's wiring of the host.
#include "cli/HostWiring.h"

#include <string>

#include "anim/AnimBindings.h"
#include "app/AppBindings.h"
#include "app/AppHooks.h"
#include "app/CLuaManager.h"
#include "net/CNetworkManager.h"
#include "net/INetworkEvents.h"
#include "net/NetBindings.h"
#include "platform/lua/EngineBindings.h"
#include "sdk/CUMengSDK.h"
#include "sdk/SdkBindings.h"
#include "update/CResourceManager.h"
#include "update/UpdateBindings.h"
#include "util/UtilBindings.h"

namespace vantrel::cli {
namespace {

/// Connection events go to the Lua manager's entries into the main table, which do nothing
/// while there is none.
class LuaManagerEvents final : public INetworkEvents {
  public:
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
    RegisterAppBindings(state);
    RegisterUtilBindings(state);
    RegisterNetBindings(state);
    RegisterUpdateBindings(state);
    RegisterSdkBindings(state);
    RegisterAnimBindings(state);
}

void WireHost() {
    AppHooks& hooks = AppHooks::Current();
    hooks.registerBindings = &RegisterHostBindings;
    hooks.startResources = &CResourceManager::Init;
    hooks.dispatchNetwork = [] { CNetworkManager::Inst().Update(); };
    hooks.analyticsEvent = &CUMengSDK::CustomEvent;
    static LuaManagerEvents events;
    CNetworkManager::Inst().SetEventTarget(&events);
}

}  // namespace vantrel::cli
