// The engine's script classes and the per-frame loop component, driven through real frames.
#include "platform/lua/EngineBindings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ScriptErrors.h"
#include "ScriptFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/lua/FrameLoop.h"
#include "platform/lua/LuaClass.h"
#include "support/TempDir.h"

namespace vantrel::lua {
namespace {

using engine::Engine;
using engine::SceneObject;

// A host component registered by "host code", found by its script name.
class Counter : public engine::Component {
  public:
    // Bound as a field in SetUp(), so the scripts and the C++ side read and write this same int.
    int count = 0;
};

class EngineScriptTest : public testing::EngineScriptFixture {
  protected:
    void SetUp() override {
        EngineScriptFixture::SetUp();
        // The name given here is the one that GetComponent("Counter") looks up and that error
        // messages show. Base<engine::Component>() lets scripts use inherited members such as
        // counter.sceneObject, which is not registered here.
        Class<Counter>(state, "Counter").Base<engine::Component>().Field("count", &Counter::count);
    }
    // The qualified call is needed: inside the class a plain ErrorOf would name this method and
    // not the free function.
    std::string ErrorOf(const std::string& code) { return testing::ErrorOf(state, code); }
};

TEST_F(EngineScriptTest, SceneObjectsFromTheScripts) {
    // Made in C++ and found by name in the script, so changes are followed both ways: the script
    // reads 3 and writes 8, and C++ reads the 8.
    auto host = SceneObject::Create("Host");
    host->AddComponent<Counter>()->count = 3;
    // GetChild() counts from 0, while GetChildren() returns a Lua table that starts at 1.
    // Switching the root off changes the child's activeInHierarchy but not its own activeSelf. The
    // host has two components, the transform and the counter, and a lookup by the base class gives
    // the first of them.
    state.DoString(R"lua(
        local root = SceneObject.Create("Root")
        local child = SceneObject.Create("Child", root)
        assert(child.parent == root and root.childCount == 1 and root:GetChild(0) == child)
        assert(root:GetChildren()[1] == child and root:Find("Child") == child)
        assert(SceneObject.Find("Root") == root and SceneObject.Find("Nope") == nil)
        child.name = "Renamed"; assert(root:Find("Renamed") == child)
        root:SetActive(false)
        assert(not child.activeInHierarchy and child.activeSelf)
        assert(SceneObject.Find("Root") == nil and SceneObject.FindIncludingInactive("Root") == root)
        root:SetActive(true)
        local copy = root:Clone()
        assert(copy.name == "Root(Clone)" and copy:GetChild(0).name == "Renamed")
        -- the same object is the same script value, also through its transform
        assert(rawequal(child.transform.sceneObject, child))
        assert(child.transform.parent == root.transform)

        local host = SceneObject.Find("Host")
        local counter = host:GetComponent("Counter")
        assert(counter.count == 3 and counter.sceneObject == host)
        assert(host:GetComponent("Component") == host.transform)  -- by a base class name too
        assert(host:GetComponent("Missing") == nil)
        assert(#host:GetComponents("Counter") == 1 and #host:GetComponents() == 2)  -- transform first
        counter.count = 8
        kept, keptChild, keptCounter = root, child, counter
    )lua");
    EXPECT_EQ(host->GetComponent<Counter>()->count, 8);
}

TEST_F(EngineScriptTest, DestroyedObjectsFailTheNullTest) {
    auto host = SceneObject::Create("Host");
    auto counter = host->AddComponent<Counter>();
    // The scripts receive the objects the test holds, so both sides still have them when Destroy()
    // is called.
    state.SetGlobal("host", host);
    state.SetGlobal("counter", counter);
    // This pair is destroyed by the script instead. Only the parent is destroyed there, and the
    // child must go with it.
    state.DoString("obj = SceneObject.Create('Scripted') child = SceneObject.Create('C', obj)");
    host->Destroy();  // the engine destroys what the scripts hold
    // No frame has run since Destroy(), so the null test has to turn true at once and not when the
    // memory is freed. tostring() still works on a destroyed object and raises no error.
    state.DoString(R"lua(
        assert(vantrel.isNull(host) and vantrel.isNull(counter))
        assert(not vantrel.isNull(obj))
        obj:Destroy()
        assert(vantrel.isNull(obj) and vantrel.isNull(child))
        assert(tostring(obj) == "SceneObject (destroyed)")
    )lua");
    Engine::Instance().RunFrames(2);  // the engine frees its memory; the scripts' values stay safe
    host.reset();
    counter.reset();
    // The test has given up its own references by now, so the null test must answer from what the
    // script values hold.
    state.DoString("assert(vantrel.isNull(host) and vantrel.isNull(counter))");
    // Reading a member of a destroyed object raises an error, unlike the null test. The error
    // names the script class, hence the two different texts.
    EXPECT_NE(ErrorOf("return host.name").find("SceneObject was destroyed"), std::string::npos);
    EXPECT_NE(ErrorOf("return counter.count").find("Counter was destroyed"), std::string::npos);
    // A destroyed object passed where an object may be nil counts as nil.
    state.DoString("local o = SceneObject.Create('New', obj) assert(o.parent == nil)");
}

TEST_F(EngineScriptTest, TransformsAndRectTransforms) {
    // The parent is moved by 10 along x but neither turned nor scaled, so the child's (1, 2, 3)
    // becomes (11, 2, 3) in the world. Angles are compared with a margin because the rotation goes
    // through floating-point arithmetic. An object from CreateUI() has the rect transform as its
    // transform; a plain one gives nil for rectTransform.
    state.DoString(R"lua(
        local parent = SceneObject.Create("P")
        parent.transform.localPosition = Vector3.new(10, 0, 0)
        local t = SceneObject.Create("C", parent).transform
        t.localPosition = Vector3.new(1, 2, 3)
        assert(t.position == Vector3.new(11, 2, 3))
        t.localScale = Vector3.new(2, 2, 2); assert(t.localScale.y == 2)
        t.localEulerAngles = Vector3.new(0, 90, 0)
        assert(math.abs(t.localEulerAngles.y - 90) < 1e-3)
        assert(math.abs(Quaternion.Angle(t.localRotation, Quaternion.Euler(0, 90, 0))) < 1e-2)

        local ui = SceneObject.CreateUI("Panel")
        local rt = ui.rectTransform
        assert(ui.transform == rt and SceneObject.Create("Plain").rectTransform == nil)
        rt.sizeDelta = Vector2.new(200, 50)
        rt.anchoredPosition = Vector2.new(5, 6)
        assert(rt.rect.width == 200 and rt.rect.height == 50 and rt.anchoredPosition.y == 6)
        rt:SetSizeWithCurrentAnchors(Axis.Horizontal, 80); assert(rt.sizeDelta.x == 80)
        assert(rt.localPosition ~= nil)   -- base class members
    )lua");
}

TEST_F(EngineScriptTest, TimeInputSettingsScreenAndApplication) {
    const vantrel::test::TempDir dir("lua-settings");
    // Must come before the script touches Settings, so that its keys go to a temporary file and
    // not to one used elsewhere.
    engine::Settings::SetPath((dir / "settings.json").string());
    // The script expects these frames back as Time.frameCount == 3, with a step of 0.1 for each.
    Engine::Instance().RunFrames(3);
    state.DoString(R"lua(
        assert(math.abs(Time.deltaTime - 0.1) < 1e-6 and Time.frameCount == 3)
        Time.timeScale = 0.5; assert(Time.timeScale == 0.5)
        assert(Input.GetKeyDown(KeyCode.Escape) == false and Input.GetKeyDown("Escape") == false)
        assert(Input.touchCount == 0)
        Settings.SetString("k", "v"); Settings.SetInt("n", 4)
        assert(Settings.GetString("k") == "v" and Settings.GetInt("n") == 4)
        assert(Settings.GetString("missing") == "" and Settings.GetInt("missing", 7) == 7)
        assert(Settings.HasKey("k")); Settings.DeleteKey("k"); assert(not Settings.HasKey("k"))
        assert(Screen.width > 0 and Screen.height > 0)
        assert(Application.platform == RuntimePlatform.Desktop)
        assert(type(Application.persistentDataPath) == "string")
        Application.Quit()
    )lua");
    // Quit() records a request and does not end the process, so the test is still running and can
    // read the flag.
    EXPECT_TRUE(engine::Application::quitRequested());
    // An unknown key name is an error and not merely a key that is up, so a typing mistake in a
    // script shows.
    EXPECT_NE(ErrorOf("Input.GetKey('NoSuchKey')").find("unknown key 'NoSuchKey'"),
              std::string::npos);
}

TEST_F(EngineScriptTest, PointerEventsReachTheScriptsByValue) {
    auto target = SceneObject::Create("Target");
    engine::PointerEvent e;
    e.pointerId = 3;
    e.position = {10, 20};
    e.button = engine::PointerButton::Right;
    e.pressed = target;
    // The arguments go into a global, so the event can still be read after the call has returned
    // and the host has changed its own.
    state.DoString("function onDown(obj, e) seen = { obj = obj, e = e } end");
    state.GetFunction("onDown").Call(target, e);
    e.pointerId = 4;  // the script got a copy
    // The event is copied but the object in it is not: `pressed` is the same script value as the
    // first argument. A target that was never set arrives as nil.
    state.DoString(R"lua(
        local e = seen.e
        assert(e.pointerId == 3 and e.position.x == 10 and e.button == PointerButton.Right)
        assert(e.pressed == seen.obj and e.current == nil and not e.dragging)
    )lua");
}

TEST_F(EngineScriptTest, FrameLoopDrivesSubscribers) {
    auto loopObject = SceneObject::Create(std::string(kFrameLoopObjectName));
    // The component takes the fixture's state, the one in which the script below adds its
    // subscribers.
    loopObject->AddComponent<FrameLoop>(state);
    // A function added alone gets dt; one added with an owner gets the owner first and dt second.
    // The failing subscriber stands before `once`, which must run all the same. `once` removes
    // itself while the event is being delivered, the hard case for a loop over subscribers.
    state.DoString(R"lua(
        seen = {}
        local owner = { tag = "owned" }
        FrameLoop.Add("update", function(dt) seen[#seen + 1] = "u" .. string.format("%.1f", dt) end)
        FrameLoop.Add("update", function(self, dt) seen[#seen + 1] = self.tag end, owner)
        FrameLoop.Add("update", function() error("bad subscriber") end)
        FrameLoop.Add("lateUpdate", function() seen[#seen + 1] = "late" end)
        function once() seen[#seen + 1] = "once"; FrameLoop.Remove("update", once) end
        FrameLoop.Add("update", once)
    )lua");
    Engine::Instance().RunFrame();
    Engine::Instance().RunFrame();
    // Frame one gives "u0.1", "owned", "once" and "late"; frame two gives the same without "once",
    // seven entries in all. "late" comes last each time although it was added before `once`,
    // because lateUpdate follows update.
    state.DoString(R"lua(
        local want = { "u0.1", "owned", "once", "late", "u0.1", "owned", "late" }
        assert(#seen == #want, table.concat(seen, ","))
        for i = 1, #want do assert(seen[i] == want[i], table.concat(seen, ",")) end
    )lua");
    // The error of a subscriber ends in the log with its stack trace instead of stopping the
    // frame.
    EXPECT_TRUE(log.Contains("bad subscriber"));
    EXPECT_TRUE(log.Contains("stack traceback:"));
    EXPECT_NE(ErrorOf("FrameLoop.Add('tick', print)").find("unknown event 'tick'"),
              std::string::npos);
}

TEST_F(EngineScriptTest, ReleasedSubscribersAreDropped) {
    // The returned pointer is dropped at once, yet the loop still runs, so the object does not
    // depend on the test to keep it alive.
    SceneObject::Create("Loop")->AddComponent<FrameLoop>(state);
    state.DoString(R"lua(
        n = 0
        f = function() n = n + 1 end
        FrameLoop.Add("update", f)
    )lua");
    Engine::Instance().RunFrame();
    // The global `f` still holds the function, so it is not collected. The release alone must end
    // the subscription, with no call to FrameLoop.Remove().
    state.DoString("vantrel.release(f)");
    Engine::Instance().RunFrame();
    // The first frame made it 1; a subscription still in place would have made it 2.
    EXPECT_EQ(state.GetGlobal("n").AsInteger(), 1);
}

}  // namespace
}  // namespace vantrel::lua
