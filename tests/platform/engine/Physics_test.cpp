// Physics queries: closest hits on boxes, spheres, capsules and meshes (triangle, barycentric
// and texture coordinates), layers and masks, colliders that move, stop or go away.
#include "platform/engine/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "EngineFixture.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"

namespace vantrel::engine {
namespace {

using testing::EngineTest;

// Place puts a collider into the scene and Cast asks the engine for the closest hit. The tests
// differ only in what they place and what they expect back.
class PhysicsTest : public EngineTest {
  protected:
    // The handle to the new object ends with this function, so the scene has to keep the object
    // alive. Tests reach it again through the returned component, with sceneObject() or
    // transform().
    template <class C>
    std::shared_ptr<C> Place(const char* name, Vector3 position) {
        auto object = SceneObject::Create(name);
        object->transform().SetPosition(position);
        return object->AddComponent<C>();
    }
    // Turns the bool and out-parameter of Raycast into an optional, so that a miss cannot be
    // mistaken for a hit with default fields. Without a mask argument the default raycast layers
    // apply, which are not all layers.
    static std::optional<RaycastHit> Cast(Vector3 from, Vector3 dir,
                                          float distance = Physics::kInfinity,
                                          std::uint32_t mask = Physics::kDefaultRaycastLayers) {
        RaycastHit hit;
        if (!Physics::Raycast({from, dir}, hit, distance, mask)) {
            return std::nullopt;
        }
        return hit;
    }
};

// Compares axis by axis, so a failure names the coordinate that is off.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(PhysicsTest, PrimitiveShapesReportPointNormalAndDistance) {
    auto box = Place<BoxCollider>("box", {0, 0, 0});
    box->SetSize({2, 2, 2});
    auto sphere = Place<SphereCollider>("sphere", {10, 0, 0});
    sphere->transform().SetLocalScale({2, 1, 1});  // the largest axis scales the radius
    auto capsule = Place<CapsuleCollider>("capsule", {20, 0, 0});
    capsule->SetCenter({0, 1, 0});

    // The direction has length 2 on purpose. The distance is still in world units: from z = -10 to
    // the front face at z = -1 is 9, not 4.5.
    const auto onBox = Cast({0, 0, -10}, {0, 0, 2});
    ASSERT_TRUE(onBox);
    EXPECT_EQ(onBox->collider, box);
    EXPECT_NEAR(onBox->distance, 9.0f, 1e-4f);
    ExpectNear(onBox->point, {0, 0, -1});
    ExpectNear(onBox->normal, {0, 0, -1});
    // A collider without triangles reports -1, so 0 stays free for the first triangle of a mesh.
    EXPECT_EQ(onBox->triangleIndex, -1);
    EXPECT_EQ(onBox->transform(), &box->transform());

    const auto onSphere = Cast({10, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(onSphere);
    EXPECT_EQ(onSphere->collider, sphere);
    // From y = 5 a distance of 4 puts the top at y = 1. The radius is therefore 1, which is 0.5
    // times the x scale of 2, even though the ray runs along y.
    EXPECT_NEAR(onSphere->distance, 4.0f, 1e-4f);

    // Capsule of height 2 and radius 0.5 along y, centred one unit up: top at y = 2.
    const auto onCapsule = Cast({20, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(onCapsule);
    EXPECT_EQ(onCapsule->collider, capsule);
    EXPECT_NEAR(onCapsule->point.y, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, MeshHitsGiveTriangleBarycentricAndCoordinates) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->uv2 = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Two triangles share the diagonal from v0 to v2: the first covers the lower right half, the
    // second the upper left. Barycentric weights follow the index order here, so the second weight
    // of triangle 0 belongs to v2 and the third to v1.
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    auto object = SceneObject::Create("floor");
    object->transform().SetPosition({10, 0, 0});
    object->AddComponent<MeshFilter>()->sharedMesh = mesh;
    object->AddComponent<MeshRenderer>()->lightmapScaleOffset = {0.5f, 0.5f, 0.25f, 0.0f};
    auto collider = object->AddComponent<MeshCollider>();  // takes the filter's mesh
    ASSERT_EQ(collider->sharedMesh(), mesh);

    const auto lower = Cast({11.5f, 0.5f, -5}, {0, 0, 1});
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->triangleIndex, 0);
    EXPECT_NEAR(lower->distance, 5.0f, 1e-5f);
    // (1.5, 0.5) = 0.25 v0 + 0.25 v2 + 0.5 v1.
    ExpectNear(lower->barycentricCoordinate, {0.25f, 0.25f, 0.5f});
    EXPECT_NEAR(lower->textureCoord.x, 0.75f, 1e-5f);
    EXPECT_NEAR(lower->textureCoord.y, 0.25f, 1e-5f);
    // The first two numbers of lightmapScaleOffset scale the coordinate and the last two shift it:
    // x = 0.75 * 0.5 + 0.25 = 0.625 and y = 0.25 * 0.5 + 0 = 0.125.
    EXPECT_NEAR(lower->lightmapCoord.x, 0.75f * 0.5f + 0.25f, 1e-5f);
    EXPECT_NEAR(lower->lightmapCoord.y, 0.25f * 0.5f, 1e-5f);

    // Less the object's position this is (0.5, 1.5), above the diagonal and so in the second
    // triangle. Divided by the side of 2 it gives the coordinates (0.25, 0.75).
    const auto upper = Cast({10.5f, 1.5f, -5}, {0, 0, 1});
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->triangleIndex, 1);
    EXPECT_NEAR(upper->textureCoord2.x, 0.25f, 1e-5f);
    EXPECT_NEAR(upper->textureCoord2.y, 0.75f, 1e-5f);

    // Scaled with its object: the quad now spans 4 units.
    object->transform().SetLocalScale({2, 2, 2});
    // In mesh space x is (13.5 - 10) / 2 = 1.75, and 1.75 / 2 gives the coordinate 0.875. The
    // collider was not touched after the scale changed, so the cast has to take up the new
    // transform by itself.
    const auto scaled = Cast({13.5f, 0.5f, -5}, {0, 0, 1});
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->triangleIndex, 0);
    EXPECT_NEAR(scaled->textureCoord.x, 0.875f, 1e-5f);
}

TEST_F(PhysicsTest, ClosestHitWithinTheDistanceAndOnlyLiveColliders) {
    auto nearBox = Place<BoxCollider>("near", {0, 0, 5});
    auto farBox = Place<BoxCollider>("far", {0, 0, 10});
    auto hit = Cast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, nearBox);
    // The near box has its default size of 1, so its front face is at z = 4.5, just beyond the
    // limit of 4.
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, 4.0f));
    // A zero direction points nowhere and counts as a miss.
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 0}));

    // Disabling the component, deactivating its object and destroying the object each take a
    // collider out of the casts. The first two can be undone, and the ray reaches the box behind
    // in the meantime.
    nearBox->SetEnabled(false);
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1})->collider, farBox);
    nearBox->SetEnabled(true);
    nearBox->sceneObject().SetActive(false);
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1})->collider, farBox);
    farBox->sceneObject().Destroy();
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}));

    // A collider follows its object.
    nearBox->sceneObject().SetActive(true);
    nearBox->transform().SetPosition({3, 0, 5});
    // The box now spans x from 2.5 to 3.5, so the old ray passes beside it.
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Cast({3, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsTest, LayersMasksAndTheCollisionMatrix) {
    auto ignored = Place<BoxCollider>("ignored", {0, 0, 5});
    ignored->sceneObject().SetLayer(Physics::kIgnoreRaycastLayer);
    auto ui = Place<BoxCollider>("ui", {0, 0, 10});
    ui->sceneObject().SetLayer(5);
    // The default mask leaves out the ignore layer, so the ray goes through the nearer box.
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1})->collider, ui);
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, ~0u)->collider, ignored);
    // Bit n of the mask stands for layer n. The value 1 selects layer 0 alone, and neither box is
    // on it.
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, 1u));

    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 5));
    Physics::IgnoreLayerCollision(0, 5, true);
    // The matrix is symmetric: a pair set as (0, 5) reads the same as (5, 0) and can be cleared in
    // either order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(5, 0));
    Physics::IgnoreLayerCollision(5, 0, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 5));
    Physics::IgnoreLayerCollision(0, 40, true);  // logged, nothing changes
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 40));
}

TEST_F(PhysicsTest, RigidBodyOfAParentAndBadMeshes) {
    auto body = SceneObject::Create("body");
    auto rigidbody = body->AddComponent<Rigidbody>();
    auto child = SceneObject::Create("child");
    child->SetParent(body.get());
    child->transform().SetPosition({0, 0, 5});
    child->AddComponent<SphereCollider>();
    // The sphere's own object has no rigid body, so the hit reports the one found on the parent.
    EXPECT_EQ(Cast({0, 0, 0}, {0, 0, 1})->rigidbody, rigidbody);

    auto bad = std::make_shared<Mesh>();
    bad->name = "bad";
    bad->vertices = {{0, 0, 0}};
    // With a single vertex only index 0 is valid; 1 and 2 point past the end.
    bad->triangles = {0, 1, 2};
    auto meshObject = SceneObject::Create("mesh");
    meshObject->AddComponent<MeshCollider>()->SetSharedMesh(bad);
    // The limit of 2 ends the ray at z = 1. Without it the ray would go on to the sphere at z = 5
    // and hit that instead.
    EXPECT_FALSE(Cast({0, 0, -1}, {0, 0, 1}, 2.0f));
    EXPECT_TRUE(
        log.Contains("MeshCollider: the mesh 'bad' has triangle indices outside its vertices"));

    // A mesh that turns bad after it was hit is hit no more, on every later cast too.
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->triangles = {0, 1, 2};
    auto turned = SceneObject::Create("turned")->AddComponent<MeshCollider>();
    turned->transform().SetPosition({5, 0, 0});
    turned->SetSharedMesh(mesh);
    // This triangle winds the opposite way to the quad in the mesh test, yet a ray along +z hits
    // both, so winding does not decide a hit.
    EXPECT_TRUE(Cast({5.2f, 0.2f, -1}, {0, 0, 1}, 2.0f));
    mesh->triangles = {0, 1, 7};
    // The pointer is the one the collider already holds, but the contents have changed. The setter
    // must not treat an equal pointer as nothing to do.
    turned->SetSharedMesh(mesh);
    EXPECT_FALSE(Cast({5.2f, 0.2f, -1}, {0, 0, 1}, 2.0f));
    EXPECT_FALSE(Cast({5.2f, 0.2f, -1}, {0, 0, 1}, 2.0f));
}

TEST_F(PhysicsTest, NonFiniteCollidersAndRaysAreSkipped) {
    constexpr float kInf = Physics::kInfinity;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto target = Place<BoxCollider>("target", {0, 0, 5});
    Place<BoxCollider>("endless", {0, 0, 0})->SetSize({kInf, 1, 1});
    Place<SphereCollider>("lost", {nan, 0, 0});
    auto stretched = Place<CapsuleCollider>("stretched", {0, 0, 0});
    stretched->transform().SetLocalScale({1, kInf, 1});
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "spiky";
    mesh->vertices = {{0, 0, 0}, {kInf, 0, 0}, {0, 1, 0}};
    mesh->triangles = {0, 1, 2};
    SceneObject::Create("spiky")->AddComponent<MeshCollider>()->SetSharedMesh(mesh);

    // The first cast finds and reports the bad colliders. The second must give the same hit
    // without reporting them again, which the count below checks.
    for (int i = 0; i < 2; ++i) {
        const auto hit = Cast({0, 0, 20}, {0, 0, -1});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, target);
        // From z = 20 to the target's face at z = 5.5.
        EXPECT_NEAR(hit->distance, 14.5f, 1e-4f);
    }
    EXPECT_TRUE(log.Contains(
        "Physics: the collider of 'endless' has bounds that are not finite; ray casts skip it"));
    EXPECT_TRUE(log.Contains("Physics: the collider of 'lost'"));
    EXPECT_TRUE(log.Contains("Physics: the collider of 'stretched'"));
    EXPECT_TRUE(log.Contains("Physics: the collider of 'spiky'"));
    const auto lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("'endless'") != std::string::npos;
                            }),
              1);  // once, not on every cast

    // Rays that are not finite meet nothing.
    EXPECT_FALSE(Cast({nan, 0, 20}, {0, 0, -1}));
    EXPECT_FALSE(Cast({0, 0, kInf}, {0, 0, -1}));
    EXPECT_FALSE(Cast({0, 0, 20}, {0, nan, -1}));
    // Only NaN is refused as a distance. Infinity is the default and means no limit.
    EXPECT_FALSE(Cast({0, 0, 20}, {0, 0, -1}, nan));

    // A collider that gets finite again is hit again.
    target->sceneObject().SetActive(false);
    auto moved = Place<SphereCollider>("moved", {nan, 0, 0});
    EXPECT_FALSE(Cast({0, 0, 20}, {0, 0, -1}));
    moved->transform().SetPosition({0, 0, 0});
    const auto hit = Cast({0, 0, 20}, {0, 0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, moved);
}

}  // namespace
}  // namespace vantrel::engine
