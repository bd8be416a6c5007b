// The rendering and physics classes from the scripts: cameras converting points and rendering
// into targets, targets made and read back, and misuse (bad sizes, destroyed cameras, wrong
// values) raising script errors instead of reaching the host.
#include <gtest/gtest.h>

#include "ScriptErrors.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/EngineBindings.h"
#include "support/TestEngine.h"

namespace vantrel::lua {
namespace {

class SceneScriptTest : public test::TestEngine {
  protected:
    void SetUp() override {
        engine::Application::facts().screenWidth = 200;
        engine::Application::facts().screenHeight = 100;
        RegisterEngineBindings(state);
        engine::ui::RegisterToolkitBindings(state);  // cameras are bound beside their fields
        engine::SceneObject::Create("cam")->AddComponent<engine::Camera>();
    }
    LuaState state;
};

TEST_F(SceneScriptTest, CamerasRenderIntoTargetsThatScriptsReadBack) {
    // The point (100, 50) is the middle of the screen, so the ray runs straight along z. It starts
    // at z = 0.3, which puts GetPoint(2) at 2.3. The point conversions are checked as a round
    // trip, within small tolerances for rounding. pixelWidth follows the target: 8 while rt is
    // set, 200 again once it is nil.
    state.DoString(R"lua(
        local cam = Camera.main
        assert(cam == SceneObject.Find("cam"):GetComponent("Camera"))
        local ray = cam:ScreenPointToRay(Vector3.new(100, 50, 0))
        assert(math.abs(ray.direction.z - 1) < 1e-5 and math.abs(ray:GetPoint(2).z - 2.3) < 1e-5)
        local p = cam:WorldToScreenPoint(cam:ScreenToWorldPoint(Vector3.new(30, 70, 4)))
        assert(math.abs(p.x - 30) < 1e-3 and math.abs(p.y - 70) < 1e-3 and math.abs(p.z - 4) < 1e-4)

        local rt = RenderTexture.new(8, 4)
        cam.targetTexture = rt
        cam.clearFlags = 2
        cam.backgroundColor = Color.new(1, 0, 0, 1)
        cam:Render()
        assert(cam.pixelWidth == 8 and cam.targetTexture == rt)
        RenderTexture.active = rt
        assert(RenderTexture.active == rt)
        RenderTexture.active = nil
        cam.targetTexture = nil
        assert(cam.pixelWidth == 200)
    )lua");
}

TEST_F(SceneScriptTest, MisuseRaisesScriptErrors) {
    testing::ExpectErrors(state, {
                                     {"RenderTexture.new(0, 4)", "1..8192"},
                                     {"RenderTexture.new(9000, 4)", "1..8192"},
                                     {"Camera.main.clearFlags = 7", "clearFlags: no value 7"},
                                     {"Camera.main:ScreenPointToRay(nil)", "ScreenPointToRay"},
                                     {"Ray.new(1, 2)", "Ray"},
                                     {"Camera.main.targetTexture = 5", "targetTexture"},
                                 });
    state.DoString("cam = Camera.main; ray = cam:ScreenPointToRay(Vector3.new(0, 0, 0))");
    engine::SceneObject::FindByName("cam")->Destroy();
    testing::ExpectErrors(state, {
                                     {"cam:Render()", "destroyed"},
                                     {"return cam.fieldOfView", "destroyed"},
                                 });
    // A ray is a value of its own and outlives the camera that made it.
    state.DoString("assert(ray.direction.z > 0 and Camera.main == nil)");
}

}  // namespace
}  // namespace vantrel::lua
