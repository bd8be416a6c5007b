// Transforms and rect transforms: world values through the chain, Euler angles, reparenting,
// and the rectangle of anchored UI objects.
#include "platform/engine/Transform.h"

#include "EngineFixture.h"
#include "platform/engine/RectTransform.h"

namespace vantrel::engine::testing {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

using TransformTest = EngineTest;

TEST_F(TransformTest, WorldValuesComposeThroughTheParentChain) {
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child", parent.get());
    Transform& p = parent->transform();
    Transform& c = child->transform();
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 0, 90});
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({1, 0, 0});
    ExpectNear(c.position(), {10, 2, 0});
    ExpectNear(c.lossyScale(), {2, 2, 2});
    ExpectNear(c.eulerAngles(), {0, 0, 90});
    c.SetPosition({10, 4, 0});
    ExpectNear(c.localPosition(), {2, 0, 0});
    ExpectNear(p.InverseTransformPoint(p.TransformPoint({3, -1, 5})), {3, -1, 5});
    EXPECT_EQ(c.parent(), &p);
    EXPECT_EQ(p.GetChild(0), &c);
    EXPECT_EQ(p.Find("child"), &c);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0},    {30, 0, 0},     {0, 45, 0},  {0, 0, 300},
                             {10, 20, 30}, {80, 170, 250}, {350, 10, 5}};
    for (const Vector3& e : cases) {
        SCOPED_TRACE(::testing::Message() << e.x << "," << e.y << "," << e.z);
        const Quaternion q = Quaternion::Euler(e);
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(q.EulerAngles())), 0.01f);
    }
    // z first, then x, then y: a point on x turned 90 around z lands on y, then x leaves it.
    ExpectNear(Quaternion::Euler({90, 0, 90}) * Vector3(1, 0, 0), {0, 0, 1});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOnRequest) {
    auto a = SceneObject::Create("a");
    a->transform().SetLocalPosition({5, 5, 0});
    a->transform().SetLocalScale({2, 2, 2});
    auto o = SceneObject::Create("o");
    o->transform().SetLocalPosition({7, 1, 0});
    o->SetParent(a.get(), true);
    ExpectNear(o->transform().position(), {7, 1, 0});
    ExpectNear(o->transform().lossyScale(), {1, 1, 1});
    auto b = SceneObject::Create("b");
    b->SetParent(a.get(), false);
    b->transform().SetLocalPosition({1, 0, 0});
    ExpectNear(b->transform().position(), {7, 5, 0});
}

TEST_F(TransformTest, RectFollowsAnchorsPivotAndSizeDelta) {
    auto canvas = SceneObject::CreateUI("canvas");
    canvas->rectTransform()->SetSizeDelta({800, 600});
    auto panel = SceneObject::CreateUI("panel", canvas.get());
    RectTransform& r = *panel->rectTransform();
    // Stretched horizontally with 20 px margins, 100 px high, pivot at the top left.
    r.SetAnchorMin({0, 1});
    r.SetAnchorMax({1, 1});
    r.SetPivot({0, 1});
    r.SetSizeDelta({-40, 100});
    r.SetAnchoredPosition({20, -10});
    EXPECT_EQ(r.rect(), Rect(0, -100, 760, 100));
    // Parent rect is (-400, -300, 800, 600); the reference point is its top left corner.
    ExpectNear(r.localPosition(), {-380, 290, 0});
    r.SetLocalPosition({-390, 280, 3});
    EXPECT_EQ(r.anchoredPosition(), Vector2(10, -20));
    r.SetSizeWithCurrentAnchors(Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(r.rect().width, 500);
    EXPECT_FLOAT_EQ(r.sizeDelta().x, -300);
    canvas->rectTransform()->SetSizeDelta({1000, 600});  // children follow their anchors
    EXPECT_FLOAT_EQ(r.rect().width, 700);
}

}  // namespace
}  // namespace vantrel::engine::testing
