// Device and native members: the native calls and their failures, the journal of opened URLs,
// reachability, time in UTC whatever the zone, the client address, touches on the UI, script
// calls by name with "(Clone)", and the effect restart of CAnimationEvent.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "UtilFixture.h"
#include "app/AppConst.h"
#include "app/CLuaManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "util/CAnimationEvent.h"
#include "util/CGameUtils.h"

namespace vantrel::test {
namespace {

using engine::Application;
using engine::NetworkReachability;

// Adds nothing to UtilFixture; it groups the tests that use the Lua state, the scratch directory
// and the process-wide engine and native singletons.
class DeviceTest : public UtilFixture {};

TEST_F(DeviceTest, NativeCallsAnswerOrRaise) {
    native::JavaSide::Instance().Configure(R"({"java": {"methods": {
        "*.NativeGetUUID": {"returns": "uuid-7"},
        "*.getIPhoneNotchScreenHeight": {"throws": "java.lang.RuntimeException: no notch"}}}})");
    Run(R"(
        assert(CGameUtils.DeviceID() == "uuid-7")
        CGameUtils.NativeShake(250)
        CGameUtils.OpenURL("https://example.com/a?b=1")
        assert(CGameUtils.getPlatform() == "ANDROID")
    )");
    EXPECT_NE(ErrorOf("CGameUtils.GetIPhoneNotchScreenHeight()").find("no notch"),
              std::string::npos);
    const auto lines = native::Journal::Shared().lines();
    const std::string activity = native::Journal::Quote(app::AppConst::NativeActivity);
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            R"({"type":"java-call","class":)" + activity +
                R"(,"method":"NativeGetUUID","arg":null})",
            R"({"type":"java-call","class":"com.example.zorandroidutils.ZorAndroidUtils","method":"SetVibrator","arg":"250"})",
            R"({"type":"open-url","url":"https://example.com/a?b=1"})",
            R"({"type":"java-call","class":)" + activity +
                R"(,"method":"getIPhoneNotchScreenHeight","arg":null})",
        }));
    EXPECT_EQ(Application::openedUrls(), std::vector<std::string>{"https://example.com/a?b=1"});
}

TEST_F(DeviceTest, ReachabilityAndLanguage) {
    struct Case {
        NetworkReachability reach;
        bool wifi;
        bool net;
    };
    // Only the local network counts as wifi, while a carrier connection still counts as available.
    // Scripts read both as properties, without a call.
    for (const Case c : {Case{NetworkReachability::NotReachable, false, false},
                         Case{NetworkReachability::ViaCarrier, false, true},
                         Case{NetworkReachability::ViaLocalAreaNetwork, true, true}}) {
        Application::facts().reachability = c.reach;
        Run(std::string("assert(CGameUtils.IsWifi == ") + (c.wifi ? "true" : "false") +
            " and CGameUtils.NetAvailable == " + (c.net ? "true" : "false") + ")");
    }
    Application::facts().systemLanguage = engine::SystemLanguage::ChineseSimplified;
    Run("assert(CGameUtils.GetSystemLanguage() == 3)");
}

TEST_F(DeviceTest, TimeStampCountsUtcSecondsInAnyZone) {
    const char* old = std::getenv("TZ");
    const std::string saved = old != nullptr ? old : "";
    for (const char* zone : {"UTC", "Asia/Tokyo", "America/Los_Angeles", "Pacific/Kiritimati"}) {
        ::setenv("TZ", zone, 1);
        ::tzset();
        const auto before = static_cast<std::int64_t>(std::time(nullptr));
        const auto stamp = util::CGameUtils::GetTimeStamp();
        EXPECT_GE(stamp, before) << zone;
        EXPECT_LE(stamp, before + 1) << zone;
    }
    old != nullptr ? ::setenv("TZ", saved.c_str(), 1) : ::unsetenv("TZ");
    ::tzset();
    Run("assert(math.abs(CGameUtils.GetTimeStamp() - os.time()) <= 1)");
}

TEST_F(DeviceTest, ClientAddressIsIpv4OrEmpty) {
    const std::string ip = util::CGameUtils::GetClientIP();
    in_addr parsed{};
    EXPECT_TRUE(ip.empty() || ::inet_pton(AF_INET, ip.c_str(), &parsed) == 1) << ip;
}

TEST_F(DeviceTest, TouchOnUiNeedsAFreshTouchOverTheUiAndTheSelectedObject) {
    engine::ui::EventSystem::Install();
    auto canvas = engine::SceneObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    auto place = [&](const char* name, float x) {
        auto o = engine::SceneObject::CreateUI(name, canvas.get());
        engine::RectTransform* r = o->rectTransform();
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({0, 0});
        r->SetPivot({0, 0});
        r->SetSizeDelta({50, 50});
        r->SetAnchoredPosition({x, 0});
        o->AddComponent<engine::ui::Image>();
        return o;
    };
    auto button = place("button", 0);
    auto other = place("other", 100);
    lua_.SetGlobal("button", button);
    lua_.SetGlobal("other", other);
    Run("assert(not CGameUtils.IsTouchOnUI() and not CGameUtils.IsTouchOnUI(button))");

    // Finger 0 goes down on the button: over the UI, the button selected.
    engine::Input::InjectPointerDown(0, {25, 25});
    engine::Engine::Instance().RunFrames(1);
    Run(R"(
        assert(CGameUtils.IsTouchOnUI(), "a fresh touch over the UI")
        assert(CGameUtils.IsTouchOnUI(nil) and CGameUtils.IsTouchOnUI(button))
        assert(not CGameUtils.IsTouchOnUI(other))
    )");
    engine::Input::InjectPointerMove(0, {30, 25});
    engine::Engine::Instance().RunFrames(1);
    Run("assert(CGameUtils.IsTouchOnUI(button), 'a moving touch')");
    engine::Input::InjectPointerUp(0, {30, 25});
    engine::Engine::Instance().RunFrames(1);
    Run("assert(not CGameUtils.IsTouchOnUI(), 'an ending touch')");

    // A touch that begins away from the UI.
    engine::Input::InjectPointerDown(0, {300, 300});
    engine::Engine::Instance().RunFrames(1);
    Run("assert(not CGameUtils.IsTouchOnUI(), 'not over the UI')");
    engine::Input::InjectPointerUp(0, {300, 300});
    engine::Engine::Instance().RunFrames(1);

    // A finger held still away from the UI stays the first touch: a second finger that goes
    // down on the button does not make it one.
    engine::Input::InjectPointerDown(0, {300, 300});
    engine::Engine::Instance().RunFrames(2);
    engine::Input::InjectPointerDown(1, {25, 25});
    engine::Engine::Instance().RunFrames(1);
    Run("assert(Input.touchCount == 2 and not CGameUtils.IsTouchOnUI(), 'a held first finger')");
    engine::Input::InjectPointerUp(0, {300, 300});
    engine::Input::InjectPointerUp(1, {25, 25});
    engine::Engine::Instance().RunFrames(2);

    engine::Input::InjectTouch({0, {5, 5}, {}, engine::TouchPhase::Stationary, 1});
    engine::Engine::Instance().RunFrames(1);
    Run("assert(not CGameUtils.IsTouchOnUI())");
}

TEST_F(DeviceTest, ObjectsPassOnlyWhenTheyAreSceneObjects) {
    lua_.SetGlobal("obj", engine::SceneObject::Create("o"));
    // A transform belongs to a scene object but is not one, so it gives nil, as do a number and
    // nil; none of them raises an error.
    Run(R"(
        assert(CGameUtils.ObjToGameObject(obj) == obj)
        assert(CGameUtils.ObjToGameObject(obj.transform) == nil)
        assert(CGameUtils.ObjToGameObject(3) == nil and CGameUtils.ObjToGameObject(nil) == nil)
    )");
}

TEST_F(DeviceTest, CallMethodDropsTheCloneMarkFromTheModuleName) {
    Run(R"(Hero = {hit = function(args) return {args[1] + args[2], "hit"} end})");
    const auto result = util::CGameUtils::CallMethod("Hero(Clone)(Clone)", "hit", {2, 3});
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), 2u);
    EXPECT_EQ((*result)[0].AsInteger(), 5);
    EXPECT_EQ((*result)[1].AsString(), "hit");
    EXPECT_FALSE(util::CGameUtils::CallMethod("Villain(Clone)", "hit", {}));
}

TEST_F(DeviceTest, AnimationEventRestartsTheEffectChild) {
    auto root = engine::SceneObject::Create("hero");
    auto eff = engine::SceneObject::Create("eff", root.get());
    std::vector<bool> seen;
    struct Watch : engine::CloneableComponent<Watch> {
        explicit Watch(std::vector<bool>* s) : seen(s) {}
        void OnEnable() override { seen->push_back(true); }
        void OnDisable() override { seen->push_back(false); }
        std::vector<bool>* seen;
    };
    eff->AddComponent<Watch>(&seen);
    auto events = root->AddComponent<util::CAnimationEvent>();
    events->AnimationEventCallBack("eff");  // before its first frame: nothing kept yet
    EXPECT_EQ(seen, std::vector<bool>{true});

    engine::Engine::Instance().RunFrames(1);
    lua_.SetGlobal("events", events);
    Run(R"(
        events:AnimationEventCallBack("other")
        events:AnimationEventCallBack("eff")
    )");
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(eff->activeSelf());

    native::JavaSide::Instance().SendMessage("hero", "AnimationEventCallBack", "eff");
    engine::Engine::Instance().RunFrames(1);
    EXPECT_EQ(seen.size(), 5u);

    eff->Destroy();
    Run("events:AnimationEventCallBack('eff')");
    root->Destroy();
    EXPECT_NE(ErrorOf("events:AnimationEventCallBack('eff')"), "");
}

}  // namespace
}  // namespace vantrel::test
