// The engine's scene components from the scripts: added by type name to any object, their
// fields as properties, and misuse (wrong kinds, destroyed objects, twice) raising script errors.
#include <gtest/gtest.h>

#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/ScriptErrors.h"
#include "platform/lua/ScriptFixture.h"

namespace vantrel::lua {
namespace {

// Runs Lua chunks against the engine's bindings, with most checks written as Lua asserts inside
// the chunks and the error cases listed as chunk and message pairs. The fixture adds the toolkit
// bindings to the script state before each test, so the chunks can use SceneObject, Camera and the
// component names straight away. Objects made with local stay within one chunk; those the misuse
// test needs again are globals, which later chunks on the same state can reach.
class SceneComponentsTest : public testing::EngineScriptFixture {
  protected:
    void SetUp() override {
        EngineScriptFixture::SetUp();
        // Goes after the base SetUp, which prepares the state that the bindings are registered in.
        engine::ui::RegisterToolkitBindings(state);
    }
};

TEST_F(SceneComponentsTest, PlainObjectsTakeSceneComponentsAndTheFirstEnabledCameraIsMain) {
    // The main camera follows the order of enabling, not of creation: disabling a hands the role
    // to b, and a does not get it back when enabled again, since it now comes after b. With two
    // box colliders on one object, GetComponent gives the first one added. The collider finds its
    // Rigidbody although that was added later. Three indices make one triangle.
    state.DoString(R"lua(
        assert(Camera.main == nil)
        local a = SceneObject.Create("A"):AddComponent("Camera")
        local b = SceneObject.Create("B"):AddComponent("Camera")
        assert(Camera.main == a)
        a.enabled = false
        assert(Camera.main == b)
        a.enabled = true
        assert(Camera.main == b)
        b.clearFlags, b.depth, b.cullingMask, b.orthographicSize = 4, 3, 5, 2.5
        assert(b.clearFlags == 4 and b.depth == 3 and b.cullingMask == 5 and b.orthographicSize == 2.5)

        local o = SceneObject.Create("Shapes")
        local box = o:AddComponent("BoxCollider")
        box.size = Vector3.new(2, 3, 4)
        assert(box.size.y == 3 and box.center.x == 0 and box.isTrigger == false)
        local second = o:AddComponent("BoxCollider")
        assert(second ~= box and o:GetComponent("BoxCollider") == box)
        o:AddComponent("SphereCollider").radius = 2
        o:AddComponent("Rigidbody")
        assert(box.attachedRigidbody ~= nil)
        local filter = o:AddComponent("MeshFilter")
        filter:SetMesh({Vector3.new(0, 0, 0), Vector3.new(1, 0, 0), Vector3.new(0, 1, 0)}, {0, 1, 2})
        assert(filter.vertexCount == 3 and filter.triangleCount == 1)
        local r = o:AddComponent("MeshRenderer")
        r.lightmapIndex, r.lightmapOffset = 2, Vector2.new(0.5, 0.25)
        assert(r.lightmapIndex == 2 and r.lightmapOffset.y == 0.25 and r.lightmapScale.x == 1)
        assert(LightmapSettings.count == 0 and LightmapSettings.lightmapsMode == 0)
    )lua");
}

// The culling mask is unsigned in the camera and an int to scripts; the renderer's scale and
// offset are two halves of one vector.
TEST_F(SceneComponentsTest, MaskOfEveryLayerIsMinusOneAndLightmapScaleAndOffsetAreApart) {
    // As a signed int, -1 has every bit set, so it must survive the trip through the unsigned mask
    // both ways; 6 is binary 110, a mask of two layers. The offset is set before the scale and
    // read after it, so a scale setter that overwrote the whole vector would lose the 0.5 and
    // 0.25.
    state.DoString(R"lua(
        local cam = SceneObject.Create("C"):AddComponent("Camera")
        assert(cam.cullingMask == -1)
        cam.cullingMask = 6
        assert(cam.cullingMask == 6)
        cam.cullingMask = -1
        assert(cam.cullingMask == -1)

        local r = SceneObject.Create("R"):AddComponent("MeshRenderer")
        r.lightmapOffset = Vector2.new(0.5, 0.25)
        r.lightmapScale = Vector2.new(2, 3)
        assert(r.lightmapScale.x == 2 and r.lightmapScale.y == 3)
        assert(r.lightmapOffset.x == 0.5 and r.lightmapOffset.y == 0.25)
    )lua");
}

TEST_F(SceneComponentsTest, MisuseRaisesScriptErrors) {
    // No local here: these names must be globals for the chunks below to find them. goneBox is
    // fetched before its object is destroyed, which leaves the script holding a reference to a
    // dead component.
    state.DoString(R"lua(
        plain = SceneObject.Create("Plain")
        cam = plain:AddComponent("Camera")
        box = plain:AddComponent("BoxCollider")
        filter = plain:AddComponent("MeshFilter")
        gone = SceneObject.Create("Gone")
        goneBox = gone:AddComponent("BoxCollider")
        gone:Destroy()
    )lua");
    // The object behind plain has to be alive for these cases, or its calls would fail for being
    // destroyed and not for the reason named. Collider and Renderer are refused although
    // BoxCollider and MeshRenderer can be added. The mesh cases fail on different rules: indices 1
    // and 2 have no vertex when there is only one, and two indices do not make a triangle.
    // Lightmap 0 is already out of range because none are set.
    testing::ExpectErrors(
        state, {
                   {"plain:AddComponent('Image')", "UI components go on UI objects"},
                   {"plain:AddComponent('Collider')", "no component type \"Collider\""},
                   {"plain:AddComponent('Renderer')", "no component type \"Renderer\""},
                   {"plain:AddComponent(5)", "AddComponent"},
                   {"gone:AddComponent('Camera')", "destroyed"},
                   {"goneBox.size = Vector3.new(1, 1, 1)", "destroyed"},
                   {"cam.clearFlags = 0", "clearFlags: no value 0"},
                   {"cam.clearFlags = 'SolidColor'", "clearFlags"},
                   {"cam.depth = 'front'", "depth"},
                   {"box.size = 3", "Vector3 expected"},
                   {"box.center = nil", "center"},
                   {"filter:SetMesh({Vector3.new(0, 0, 0)}, {0, 1, 2})", "naming a vertex"},
                   {"filter:SetMesh({Vector3.new(0, 0, 0)}, {0, 0})", "three indices"},
                   {"filter:SetMesh(nil, {})", "SetMesh"},
                   {"LightmapSettings.GetColor(0)", "no lightmap 0"},
                   {"LightmapSettings.GetDirection(-1)", "no lightmap -1"},
               });
    // A destroyed camera is no longer the main one; destroying again is a script error.
    state.DoString("plain:Destroy(); assert(Camera.main == nil)");
    // The globals still hold their references after the destroy, so using them raises an error
    // that names the destroyed type.
    testing::ExpectErrors(state, {{"plain:Destroy()", "SceneObject was destroyed"},
                                  {"return cam.depth", "Camera was destroyed"}});
}

}  // namespace
}  // namespace vantrel::lua
