// The runner's wiring of the host: every folder's classes reach the scripts, and the host's
// hooks lead to the folders above it.
#include "cli/HostWiring.h"

#include <gtest/gtest.h>

#include "app/AppHooks.h"
#include "net/CNetworkManager.h"
#include "platform/engine/Engine.h"
#include "platform/lua/LuaState.h"
#include "platform/native/JavaSide.h"
#include "platform/native/Journal.h"
#include "update/CResourceManager.h"

namespace vantrel::cli {
namespace {

// Checks what WireHost connects: the bindings hook fills a Lua state with the host's classes, and
// the other hooks reach the journal, the resource manager and the network queue. The hooks and
// singletons are shared by the whole process, so SetUp resets the engine, the Java side and the
// journal before wiring, and TearDown undoes the wiring.
class HostWiringTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Instance().Reset();
        native::JavaSide::Instance().Reset();
        native::Journal::Shared().Clear();
        WireHost();
    }
    void TearDown() override {
        // Hooks left in place would carry over into the next test in this process.
        AppHooks::Current() = AppHooks{};
        CNetworkManager::SetEventTarget(nullptr);
        engine::Engine::Instance().Reset();
    }
};

TEST_F(HostWiringTest, EveryFolderIsRegistered) {
    lua::LuaState state;
    AppHooks::Current().registerBindings(state);
    state.DoString(R"(
        for _, name in ipairs({"SceneObject", "CApp", "CLuaManager", "CFrameworkUtils",
                               "CGameUtils", "ByteBuffer", "CNetworkManager", "CResourceManager",
                               "CLoadInfo", "CSDKManager", "CQxGameSDK", "CUMengSDK",
                               "CActionMgr"}) do
            assert(_G[name] ~= nil, name .. " is not registered")
        end
    )");
}

TEST_F(HostWiringTest, HooksReachTheFoldersAboveTheHost) {
    AppHooks& hooks = AppHooks::Current();
    hooks.analyticsEvent("dot_158");
    const auto lines = native::Journal::Shared().lines();
    // SetUp cleared the journal, so a single line must come from this event.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find(R"("method":"UmCustomEvent","arg":"dot_158")"), std::string::npos)
        << lines[0];

    // Null beforehand, so the instance found afterwards is the work of startResources.
    EXPECT_EQ(CResourceManager::inst, nullptr);
    hooks.startResources();
    EXPECT_NE(CResourceManager::inst, nullptr);
    hooks.dispatchNetwork();  // an empty queue: nothing to deliver, nothing to fail
}

}  // namespace
}  // namespace vantrel::cli
