// The Lua manager: start-up of the scripts and the host's named entry points into them.
#include "app/CLuaManager.h"

#include <stdexcept>
#include <utility>

#include "app/LuaConst.h"
#include "app/ReportedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/lua/FrameLoop.h"
#include "platform/lua/LuaState.h"

namespace vantrel::app {

// Owns the Lua state, boots the scripts and turns host events into script calls. CreateState makes
// the state and registers the host classes; InitStart builds on it, runs the main script and fills
// the two table handles, through which the per-frame, connection, sound and quit methods then
// call. CallLuaFunction reaches global functions instead. Members are destroyed in reverse order,
// so the table handles, declared after the state, are released while it still lives.
struct CLuaManager::Impl {
    AppHooks hooks;
    std::unique_ptr<lua::LuaState> lua;
    lua::LuaTable luaMainTable;
    lua::LuaTable luaAudioMgr;
    bool started = false;
};

namespace {

CLuaManager* g_instance = nullptr;

/// Creates the binding's per-frame loop object for `state` unless one exists; it survives
/// scene changes.
void EnsureFrameLoopObject(lua::LuaState& state) {
    // Inactive objects count too, so a switched-off loop object does not lead to a second one.
    if (engine::SceneObject::FindByNameIncludingInactive(lua::kFrameLoopObjectName)) {
        return;
    }
    auto loop = engine::SceneObject::Create(std::string(lua::kFrameLoopObjectName));
    loop->AddComponent<lua::FrameLoop>(state);
    loop->DontDestroyOnLoad();
}

}  // namespace

CLuaManager::CLuaManager(AppHooks hooks) {
    // Tested before anything is set. A constructor that throws runs no destructor, so the living
    // manager's pointer stays intact, and the destructor can clear g_instance without a check.
    if (g_instance != nullptr) {
        throw std::logic_error("CLuaManager: a Lua manager lives already; take it down first");
    }
    impl_ = std::make_unique<Impl>();
    impl_->hooks = std::move(hooks);
    g_instance = this;
}

CLuaManager::~CLuaManager() {
    g_instance = nullptr;
}

CLuaManager& CLuaManager::Inst() {
    if (g_instance == nullptr) {
        throw std::logic_error("CLuaManager.Inst: no host is running");
    }
    return *g_instance;
}

lua::LuaState& CLuaManager::GetLuaState() {
    if (!impl_->lua) {
        throw std::logic_error("CLuaManager: the Lua state is not created yet");
    }
    return *impl_->lua;
}

bool CLuaManager::HasLuaState() const {
    return impl_->lua != nullptr;
}

bool CLuaManager::InitStart() {
    // The state is never closed: a script reaching this again (through the host's start-up
    // steps) runs inside it.
    if (impl_->started) {
        engine::Log::Error(
            "CLuaManager.InitStart: the Lua state is running already; not started again");
        return false;
    }
    // Set before any script runs, so a script that calls StartFramework while loading is refused
    // instead of running the main script again. It is separate from the state pointer because
    // CreateState may have made the state earlier.
    impl_->started = true;
    lua::LuaState& state = CreateState();
    // Must precede DoFile, which names the main script by a relative path.
    state.AddSearchPath(LuaConst::luaResDir());
    EnsureFrameLoopObject(state);

    state.DoFile("framework/luaMain.lua");
    impl_->luaMainTable = state.GetTable("luaMain");
    if (!impl_->luaMainTable.present()) {
        engine::Log::Error("luaMainTable is nil");
        // Still true: the state is running and cannot be started twice, so the caller carries on
        // without a main table.
        return true;
    }
    CallTableReported(impl_->luaMainTable, "start");
    // getAudioManager is called plainly, without the main table.
    const lua::LuaFunction getAudioManager = impl_->luaMainTable.GetFunction("getAudioManager");
    try {
        // Anything but a table leaves the audio table missing.
        impl_->luaAudioMgr = getAudioManager.CallFor<lua::LuaValue>().AsTable();
    } catch (const lua::ScriptError& e) {
        ReportScriptFailure(e.what());
        // Passed on after the report, so CApp::StartFramework stops before the resource manager
        // and isInitFramework stays false.
        throw;
    }
    return true;
}

void CLuaManager::Update() {
    CallTableReported(impl_->luaMainTable, "update");
}

void CLuaManager::OnConnectServer(int netState) {
    CallTableReported(impl_->luaMainTable, "onConnectServer", netState);
}

void CLuaManager::OnDisconnectServer(int netState) {
    CallTableReported(impl_->luaMainTable, "onDisconnectServer", netState);
}

void CLuaManager::OnUserDisconnectServer(int netState) {
    CallTableReported(impl_->luaMainTable, "onUserDisconnectServer", netState);
}

void CLuaManager::OnReconnectServer(int netState) {
    // The capital O here and in OnConnectException differs from the other callbacks; Lua names are
    // case-sensitive, so the spelling must match the script.
    CallTableReported(impl_->luaMainTable, "OnReconnectServer", netState);
}

void CLuaManager::OnConnectException(const std::string& reason) {
    CallTableReported(impl_->luaMainTable, "OnConnectException", reason);
}

void CLuaManager::PlaySound(const std::string& name, bool force) {
    CallTableReported(impl_->luaAudioMgr, "playSound", name, force);
}

void CLuaManager::GameQuit() {
    CallTableReported(impl_->luaMainTable, "onApplicationQuit");
}

std::optional<std::vector<lua::LuaValue>> CLuaManager::CallLuaFunction(
    const std::string& name, const std::vector<lua::LuaValue>& args) {
    // Calling too early gives an empty result here, whereas GetLuaState throws.
    if (!impl_->lua) {
        return std::nullopt;
    }
    const lua::LuaValue result =
        impl_->lua->CallGlobalFor<lua::LuaValue>(name, lua::LuaValue(args));
    switch (result.kind()) {
        case lua::LuaValue::Kind::Nil:
            return std::nullopt;
        case lua::LuaValue::Kind::Array:
            return result.AsArray();
        case lua::LuaValue::Kind::Table: {
            const lua::LuaTable table = result.AsTable();
            std::vector<lua::LuaValue> values;
            // Only indices 1 to n are copied: a table of length 2 that also has named fields gives
            // two values, and the named fields are dropped.
            const std::size_t n = table.Length();
            values.reserve(n);
            // Lua sequences start at 1, hence the inclusive upper bound.
            for (std::size_t i = 1; i <= n; ++i) {
                values.push_back(table.GetIndex<lua::LuaValue>(static_cast<int>(i)));
            }
            return values;
        }
        default:
            // A single value stands for an array of one.
            return std::vector<lua::LuaValue>{result};
    }
}

lua::LuaState& CLuaManager::CreateState() {
    if (!impl_->lua) {
        // The state comes with the standard libraries and "cjson" loaded, ready to run.
        impl_->lua = std::make_unique<lua::LuaState>();
        // Runs before the state is handed out, so scripts find the host classes from their first
        // line; later calls skip it and return the same state.
        if (const auto& registerBindings = impl_->hooks.registerBindings) {
            registerBindings(*impl_->lua);
        }
    }
    return *impl_->lua;
}

const lua::LuaTable& CLuaManager::luaMainTable() const {
    return impl_->luaMainTable;
}
const lua::LuaTable& CLuaManager::luaAudioMgr() const {
    return impl_->luaAudioMgr;
}

}  // namespace vantrel::app
