// Ray casts from the scripts: CRayCastHit filled from box, sphere and mesh hits (triangle,
// barycentric, texture and lightmap coordinates), the miss rule, value semantics, records that
// outlive what they hit, and the layer helpers.
#include <gtest/gtest.h>

#include "UtilFixture.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Lightmaps.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "util/CGameUtils.h"

namespace vantrel::test {
namespace {

using engine::SceneObject;

// Builds a scene of one box, one sphere and one two-triangle quad, then casts rays at it, mostly
// from Lua. SetUp leaves the global script functions near and cast for later Run chunks, so the
// base SetUp has to come first. Most checks are assertions inside the script chunk, while ErrorOf
// hands back the error text of a chunk that is meant to fail. The collision matrix, the sky box
// and the fields of a sprite are read back in C++ instead.
class RaycastTest : public UtilFixture {
  protected:
    void SetUp() override {
        UtilFixture::SetUp();
        auto box = SceneObject::Create("box");
        box->transform().SetPosition({0, 0, 10});
        // A side of 2 centred on z 10 puts the near face at z 9, so a ray from the origin along +z
        // reports a distance of 9.
        box->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        box->AddComponent<engine::Rigidbody>();

        auto sphere = SceneObject::Create("sphere");
        sphere->transform().SetPosition({10, 0, 10});
        // A ray at height 0.5 meets this sphere at z = 10 - sqrt(1 - 0.25), about 9.134. It gets
        // no Rigidbody, so a hit on it must report none.
        sphere->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);

        // A 2 × 2 quad at x 20..22, y 0..2, z 10 in two triangles.
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->vertices = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
        mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        // Half of uv, so that a hit which mixed up the two sets would give 0.75 where 0.375 is
        // expected.
        mesh->uv2 = {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}};
        // Both triangles wind so that the cross product of their edges points to -z, towards the
        // rays, which start at z 0.
        mesh->triangles = {0, 2, 1, 0, 3, 2};
        auto floor = SceneObject::Create("quad");
        floor->transform().SetPosition({20, 0, 10});
        floor->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
        // The first two numbers scale uv2 and the last two shift it: (0.375, 0.125) becomes (0.85,
        // 0.45).
        floor->AddComponent<engine::MeshRenderer>()->lightmapScaleOffset = {2, 2, 0.1f, 0.2f};
        floor->AddComponent<engine::MeshCollider>();
        Run(R"(
            function near(a, b, what) assert(math.abs(a - b) < 1e-4, what .. ": " .. a .. " ~= " .. b) end
            function cast(x, y) return CGameUtils.Raycast(Ray.new(Vector3.new(x, y, 0), Vector3.new(0, 0, 1)), CRayCastHit.new(), 100) end
        )");
    }
};

// The second quad point, (20.5, 1.5), is (0.5, 1.5) in the mesh, above the diagonal from v0 to v2,
// so it belongs to triangle 1. At the first point the weights follow the index order v0, v2, v1,
// which gives uv 0.25 * (1, 1) + 0.5 * (1, 0) = (0.75, 0.25).
TEST_F(RaycastTest, HitsFillEveryMemberFromTheEngine) {
    Run(R"(
        local h = cast(0, 0)
        assert(h.isHit and h.collider.sceneObject.name == "box")
        near(h.distance, 9, "box distance"); near(h.point.z, 9, "box point"); near(h.normal.z, -1, "box normal")
        assert(h.rigidbody ~= nil and h.transform == h.collider.transform)
        assert(h.triangleIndex == -1, "primitive shapes have no triangle")

        h = cast(10, 0.5)
        assert(h.isHit and h.collider.sceneObject.name == "sphere" and h.rigidbody == nil)
        assert(math.abs(h.distance - (10 - math.sqrt(0.75))) < 1e-2, "sphere distance")

        -- (21.5, 0.5) lies in triangle 0 = (v0, v2, v1): 0.25 v0 + 0.25 v2 + 0.5 v1.
        h = cast(21.5, 0.5)
        assert(h.isHit and h.triangleIndex == 0, "triangle " .. h.triangleIndex)
        near(h.barycentricCoordinate.x, 0.25, "b.x"); near(h.barycentricCoordinate.y, 0.25, "b.y")
        near(h.barycentricCoordinate.z, 0.5, "b.z")
        near(h.textureCoord.x, 0.75, "uv.x"); near(h.textureCoord.y, 0.25, "uv.y")
        near(h.textureCoord2.x, 0.375, "uv2.x"); near(h.textureCoord2.y, 0.125, "uv2.y")
        near(h.lightmapCoord.x, 0.375 * 2 + 0.1, "lm.x"); near(h.lightmapCoord.y, 0.125 * 2 + 0.2, "lm.y")
        assert(cast(20.5, 1.5).triangleIndex == 1)
    )");
}

// The record is loaded with values no cast here would produce, and isHit is preset to true, so a
// false afterwards must have been written by the miss. A new record has triangleIndex 0, which is
// also a real triangle, so isHit has to be read before the other members.
TEST_F(RaycastTest, AMissSetsOnlyIsHitAndThePassedRecordStaysAsItWas) {
    Run(R"(
        local ret = CRayCastHit.new()
        assert(not ret.isHit and ret.distance == 0 and ret.triangleIndex == 0 and ret.collider == nil
               and ret.transform == nil and ret.point.x == 0)
        ret.isHit = true; ret.distance = 42; ret.triangleIndex = 7; ret.point = Vector3.new(1, 2, 3)
        ret.textureCoord = Vector2.new(0.5, 0.5)
        local miss = CGameUtils.Raycast(Ray.new(Vector3.new(50, 50, 0), Vector3.new(0, 0, 1)), ret, 100)
        assert(not miss.isHit)
        assert(miss.distance == 42 and miss.triangleIndex == 7 and miss.point.y == 2 and miss.textureCoord.x == 0.5)
        -- Too short to reach the box, and the ray with a zero direction hits nothing.
        assert(not CGameUtils.Raycast(Ray.new(Vector3.new(0, 0, 0), Vector3.new(0, 0, 1)), ret, 8).isHit)
        assert(not CGameUtils.RaycastByPostion(Vector3.new(0, 0, 0), Vector3.new(0, 0, 0), ret).isHit)

        -- The record is a value: the cast fills a copy.
        local hit = CGameUtils.Raycast(Ray.new(Vector3.new(0, 0, 0), Vector3.new(0, 0, 1)), ret, 100)
        assert(hit.isHit and hit.distance == 9)
        assert(ret.isHit and ret.distance == 42 and ret.collider == nil)
    )");
}

// The start is about a million units from the box, far past the 100 that cast allows. Changing
// only the layer then turns the same hit into a miss.
TEST_F(RaycastTest, ByPositionHasNoDistanceLimitAndLayersAreHonoured) {
    Run(R"(
        local h = CGameUtils.RaycastByPostion(Vector3.new(0, 0, -1e6), Vector3.new(0, 0, 1), CRayCastHit.new())
        assert(h.isHit and h.collider.sceneObject.name == "box")
        -- Objects on the layer that default casts skip are not hit.
        SceneObject.Find("box").layer = 2
        assert(not cast(0, 0).isHit)
    )");
}

// The record is kept in a global because a Lua local would end with its chunk, and the checks run
// in the next one.
TEST_F(RaycastTest, RecordsOutliveWhatTheyHit) {
    Run(R"(
        held = cast(0, 0)
        assert(held.transform ~= nil)
        SceneObject.Find("box"):Destroy()
    )");
    // The last cast misses because the box is gone, and its copy still carries the distance 9 of
    // the earlier hit.
    Run(R"(
        assert(held.transform == nil, "the object is gone")
        assert(tostring(held.collider):find("destroyed"), "the collider fails the null test")
        assert(not cast(0, 0).isHit)
        local copy = CGameUtils.Raycast(Ray.new(Vector3.new(0, 0, 0), Vector3.new(0, 0, 1)), held, 100)
        assert(not copy.isHit and copy.distance == 9)
    )");
}

TEST_F(RaycastTest, MisusedArgumentsAreScriptErrors) {
    for (const char* code : {
             "CGameUtils.Raycast(nil, CRayCastHit.new(), 1)",
             "CGameUtils.Raycast(Ray.new(Vector3.new(), Vector3.new()), nil, 1)",
             "CGameUtils.Raycast(Ray.new(Vector3.new(), Vector3.new()), CRayCastHit.new())",
             "CGameUtils.RaycastByPostion(Vector3.new(), Vector3.new(), {})",
             "CRayCastHit.new().triangleIndex = 'x'",
             "CGameUtils.MergeLayer({})",
             "CGameUtils.MergeLayer(5)",
         }) {
        EXPECT_NE(ErrorOf(code), "") << code;
    }
}

TEST_F(RaycastTest, LayerMasksAndTheCollisionMatrix) {
    // Each layer sets bit (layer mod 32) of a signed 32-bit mask: {0, 5} gives 1 + 32 = 33. Bits
    // are combined with OR, so a repeated 5 stays 32, not 64. Layer 32 wraps to bit 0, and -1
    // wraps to bit 31, the sign bit.
    const std::pair<const char*, int> masks[] = {
        {"{0, 5}", 33},      {"{5}", 32}, {"{5, 5}", 32},
        {"{31}", INT32_MIN}, {"{32}", 1}, {"{-1}", INT32_MIN},
    };
    for (const auto& [layers, mask] : masks) {
        Run(std::string("assert(CGameUtils.MergeLayer(") + layers + ") == " + std::to_string(mask) +
            ", 'MergeLayer(" + layers + ")')");
    }
    // The third argument is the ignore flag: true makes the pair ignore each other. Reading it
    // back with the layers swapped shows that the order of the pair does not matter.
    Run("CGameUtils.SetLayerCollision(3, 8, true)");
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(8, 3));
    Run("CGameUtils.SetLayerCollision(8, 3, false)");
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(3, 8));
}

}  // namespace
}  // namespace vantrel::test

namespace vantrel::test {
namespace {

TEST_F(RaycastTest, ReflectionSkyBoxAndSprites) {
    Run(R"(
        local r = CGameUtils.Reflect(Vector3.new(1, -1, 0), Vector3.new(0, 1, 0))
        assert(r.x == 1 and r.y == 1 and r.z == 0)
        local m = Material.new("Skybox/Procedural")
        CGameUtils.SetSkyBox(m)
    )");
    EXPECT_EQ(engine::RenderSettings::skybox()->shader()->name(), "Skybox/Procedural");
    auto texture = std::make_shared<engine::Texture2D>(4, 2);
    const auto sprite = util::CGameUtils::TransToSprite(texture);
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 4, 2}));
    EXPECT_EQ(sprite->pivot, (engine::Vector2{0, 0}));
    EXPECT_THROW(util::CGameUtils::TransToSprite(nullptr), std::invalid_argument);
    lua_.SetGlobal("tex", texture);
    Run("local s = CGameUtils.TransToSprite(tex); assert(s.textureWidth == 4 and s.rect.height == "
        "2)");
}

}  // namespace
}  // namespace vantrel::test
