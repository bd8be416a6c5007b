// The host: every folder's classes reach the scripts, the application host's hooks lead to the
// folders above it, and one host follows another in one process, never two at once.
#include "cli/Host.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "anim/CActionMgr.h"
#include "anim/CEventAction.h"
#include "anim/CRepeatForeverContainer.h"
#include "app/AppHooks.h"
#include "cli/HostWiring.h"
#include "core/CDefaultPool.h"
#include "core/CSceneObjectPoolMgr.h"
#include "net/CNetworkManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lua/LuaState.h"
#include "platform/native/JavaSide.h"
#include "platform/native/Journal.h"
#include "platform/tween/TweenManager.h"
#include "platform/vendor/AdAgent.h"
#include "platform/vendor/VendorDesk.h"
#include "support/TestHost.h"
#include "update/CResourceManager.h"

namespace vantrel::test {
namespace {

// Checks that one host joins the folders together and that its end clears what they share. The
// HostTest cases use the host the fixture already owns, host_, and go through its hooks, its
// accessors and the Lua globals. The HostLifetime cases make their own hosts in inner blocks, so
// that the closing brace ends one before the next begins. The state in question is process-wide:
// singletons, queues, pools and the scene roots, which would otherwise outlive their host.
class HostTest : public TestHost {};

TEST_F(HostTest, EveryFolderIsRegistered) {
    lua::LuaState& state = StartScripts("luaMain = {}\n");
    // Looks each class up by name in the global table, so a folder left out of the wiring is named
    // in the error. The last line needs living instances, not just registered classes.
    state.DoString(R"(
        for _, name in ipairs({"SceneObject", "CApp", "CLuaManager", "CFrameworkUtils",
                               "CGameUtils", "ByteBuffer", "CNetworkManager", "CResourceManager",
                               "CLoadInfo", "CSDKManager", "CQxGameSDK", "CUMengSDK",
                               "CActionMgr"}) do
            assert(_G[name] ~= nil, name .. " is not registered")
        end
        assert(CLuaManager.Inst ~= nil and CNetworkManager.Inst ~= nil)
    )");
}

TEST_F(HostTest, HooksReachTheFoldersAboveTheHost) {
    const app::AppHooks& hooks = host_.appHooks();
    // The event goes from the hook through the analytics code to the native side, where the
    // journal notes it. The journal line shows that the hook is connected and passes its argument
    // on unchanged.
    hooks.analyticsEvent("dot_158");
    const auto lines = native::Journal::Shared().lines();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_NE(lines[0].find(R"("method":"UmCustomEvent","arg":"dot_158")"), std::string::npos)
        << lines[0];

    // The resource manager does not exist until the hook is called, so the null check proves that
    // the hook creates it.
    EXPECT_EQ(update::CResourceManager::inst, nullptr);
    hooks.startResources();
    EXPECT_NE(update::CResourceManager::inst, nullptr);
    hooks.dispatchNetwork();  // an empty queue: nothing to deliver, nothing to fail
}

TEST_F(HostTest, TheAccessorsPointIntoTheLivingHost) {
    EXPECT_EQ(&app::CLuaManager::Inst(), &host_.luaManager());
    EXPECT_EQ(&net::CNetworkManager::Inst(), &host_.networkManager());
}

TEST_F(HostTest, ASecondHostIsRefusedWhileOneLives) {
    try {
        // The constructor throws, so no second host ever exists and its destructor does not run.
        // Whatever it had set up before throwing must not have replaced the first host's
        // instances.
        cli::Host second;
        FAIL() << "a second host was made";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("a host is running already"), std::string::npos)
            << e.what();
    }
    // The refusal left the first host whole.
    EXPECT_EQ(&app::CLuaManager::Inst(), &host_.luaManager());
    // Starting scripts now shows that the first host still works, beyond its pointers being
    // unchanged.
    StartScripts("luaMain = {}\n").DoString("assert(CNetworkManager.Inst ~= nil)");
}

TEST(HostLifetime, HostsFollowOneAnotherAndLeaveNothingBehind) {
    engine::Log::SetStderr(false);
    for (int run = 0; run < 2; ++run) {
        {
            // These are plain tests without the fixture, because the fixture's own host would
            // cause this one to be refused.
            const cli::Host host;
            EXPECT_TRUE(engine::Engine::Instance().roots().empty()) << run;
            EXPECT_FALSE(app::CLuaManager::Inst().HasLuaState()) << run;
            // In the second pass this shows that the limit of 2 set below was put back to the
            // default.
            EXPECT_EQ(net::CNetworkManager::MaxBodySize(),
                      net::CNetworkManager::kDefaultMaxBodySize);
            // The object is marked to survive scene loads, so clearing it takes the end of the
            // host and not just a scene change.
            engine::SceneObject::Create("Left")->DontDestroyOnLoad();
            host.appHooks().startResources();
            net::CNetworkManager::SetMaxBodySize(2);
        }
        // Once the host is gone the accessors throw instead of handing out a reference to a
        // destroyed manager.
        EXPECT_THROW(app::CLuaManager::Inst(), std::logic_error);
        EXPECT_THROW(net::CNetworkManager::Inst(), std::logic_error);
        EXPECT_TRUE(engine::Engine::Instance().roots().empty());
        EXPECT_EQ(update::CResourceManager::inst, nullptr);
    }
    engine::Log::SetStderr(true);
}

// Notes every native message it receives.
struct NativeReceiver : engine::Component {
    // Each entry reads like a call, for example "OnNative(first)", so a stray message would show
    // where it came from.
    std::vector<std::string> got;
    bool ReceiveMessage(std::string_view method, std::string_view arg) override {
        got.push_back(std::string(method) + "(" + std::string(arg) + ")");
        return true;
    }
};

// What the first host left running, queued or cached: a tween, a native message, a vendor
// answer, a pooled action and a pool of scene objects. None of it reaches the second host, whose
// own tweens still run.
TEST(HostLifetime, NothingOfOneHostReachesTheNext) {
    engine::Log::SetStderr(false);
    // Declared outside both blocks so that the first host's tween points at a live variable for
    // the whole test. A tween that wrongly ran on could then be seen in its value.
    float firstTweened = 0.0F;
    {
        const cli::Host first;
        tween::TweenManager::Instance().Start(&firstTweened, 10.0F, 1.0F);
        const auto actions = anim::CActionMgr::Instance();
        actions->Init();
        actions->RunAction(
            anim::CRepeatForeverContainer::Allocate(anim::CEventAction::Allocate([] {})));
        native::JavaSide::Instance().SendMessage("Receiver", "OnNative", "first", 2);
        vendor::AdAgent::loadInterstitial();
        core::CSceneObjectPoolMgr::Instance().CreateSceneObjectPool(
            engine::SceneObject::Create("Bullet"), "Bullets", 4, 2);
    }
    {
        const cli::Host second;
        engine::Time::SetFixedStep(0.1);
        EXPECT_EQ(native::JavaSide::Instance().pendingMessages(), 0U);
        EXPECT_EQ(vendor::PendingDeliveries(), 0U);
        EXPECT_EQ(core::CDefaultPool<anim::CEventAction>::Instance().CurCount(), 0);
        EXPECT_EQ(core::CDefaultPool<anim::CRepeatForeverContainer>::Instance().CurCount(), 0);
        // The pool is asked for by the name the first host used; null means that the name is no
        // longer known.
        EXPECT_EQ(core::CSceneObjectPoolMgr::Instance().Allocate("Bullets"), nullptr);

        // Has the same name as the target of the first host's message, so a message still queued
        // would find a receiver here.
        const auto receiver =
            engine::SceneObject::Create("Receiver")->AddComponent<NativeReceiver>();
        float secondTweened = 0.0F;
        tween::TweenManager::Instance().Start(&secondTweened, 1.0F, 0.5F);
        // The queues were checked above, before any frame ran, since running frames could empty
        // them. Ten frames of 0.1 s make one second, enough for the second tween to reach 1.0
        // while the first value must stay at 0.
        engine::Engine::Instance().RunFrames(10);
        EXPECT_FLOAT_EQ(firstTweened, 0.0F);
        EXPECT_FLOAT_EQ(secondTweened, 1.0F);
        EXPECT_TRUE(receiver->got.empty());
    }
    // Turned off at the top for the whole process, so it is turned on again for the tests that
    // follow.
    engine::Log::SetStderr(true);
}

}  // namespace
}  // namespace vantrel::test
