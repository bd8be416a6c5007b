// The shaped image: the pointer raycast through a triangle collider, the screen-point test and
// the segment test, the hole mask texel by texel at its edges, the mask's material, and misuse
// from the scripts.
#include "ui/UIImage.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Material.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/engine/ui/UiFixture.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaState.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui {
namespace {

using engine::Vector2;
using engine::ui::EventSystem;

class UIImageTest : public engine::ui::testing::UiTest {
  protected:
    /// A 200 × 100 image at the canvas's lower left.
    std::shared_ptr<UIImage> Image(bool withCollider) {
        auto o = Rect("shape", 0, 0, 200, 100);
        // The collider is added before the UIImage, and the tests then find it in
        // `polygonCollider`. The script test further down builds its object in the same order.
        if (withCollider) {
            // A triangle over the lower left half of the rectangle (pivot at its lower left).
            o->AddComponent<engine::PolygonCollider>()->points = {{0, 0}, {200, 0}, {0, 100}};
        }
        return o->AddComponent<UIImage>();
    }
    static int Alpha(const engine::Texture2D& t, int x, int y) {
        // Pixels lie row after row, so with a width of 200 the texel (3, 2) is at 2 * 200 + 3 =
        // 403. Nothing checks the range: x and y must lie inside the texture.
        const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width());
        return t.pixels()[row + static_cast<std::size_t>(x)].a;
    }
};

TEST_F(UIImageTest, PointerHitsOnlyInsideThePolygon) {
    auto shaped = Image(true);
    EXPECT_TRUE(shaped->polygonCollider);
    struct Case {
        Vector2 at;
        bool hit;
    };
    // The slanted edge runs from (200, 0) to (0, 100), so a point is inside while x / 200 + y /
    // 100 is below 1. (150, 10) gives 0.85 and hits, (10, 90) gives 0.95 and just hits, (150, 80)
    // gives 1.55 and misses although it lies in the rectangle.
    for (const Case& c : {Case{{20, 20}, true}, Case{{150, 10}, true}, Case{{150, 80}, false},
                          Case{{190, 90}, false}, Case{{10, 90}, true}}) {
        EXPECT_EQ(EventSystem::Raycast(c.at) == shaped->sceneObjectPtr(), c.hit)
            << c.at.x << ", " << c.at.y;
        // The direct test must agree with the event system's raycast for the same point. No camera
        // is passed, so the point is given in screen coordinates.
        EXPECT_EQ(shaped->intersect(c.at, shaped->polygonCollider->points, nullptr), c.hit);
    }
    // A destroyed collider leaves the whole rectangle.
    shaped->polygonCollider->Destroy();
    // This point missed while the polygon was there. It hits now, so the image must notice that
    // its collider is destroyed and not go on using the old points.
    EXPECT_EQ(EventSystem::Raycast({150, 80}), shaped->sceneObjectPtr());
}

TEST_F(UIImageTest, WithoutAColliderTheRectangleCounts) {
    auto plain = Image(false);
    EXPECT_FALSE(plain->polygonCollider);
    EXPECT_EQ(EventSystem::Raycast({190, 90}), plain->sceneObjectPtr());
    // x = 210 is 10 beyond the right edge of the 200 wide image.
    EXPECT_EQ(EventSystem::Raycast({210, 50}), nullptr);
}

TEST_F(UIImageTest, SegmentsCountOnlyWhenTheyProperlyCross) {
    struct Case {
        Vector2 a, b, c, d;
        bool crosses;
    };
    // The first pair crosses at (1, 1), inside both segments. In the last pair (1, 1) is the
    // middle of the first segment but an end of the second, which does not count.
    for (const Case& k : {
             Case{{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
             Case{{0, 0}, {1, 1}, {1, 1}, {2, 0}, false},  // touching at an end
             Case{{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},  // collinear
             Case{{0, 0}, {1, 0}, {0, 1}, {1, 1}, false},  // parallel
             Case{{0, 0}, {2, 2}, {1, 1}, {3, 0}, false},  // one end on the other segment
         }) {
        EXPECT_EQ(UIImage::intersectLine(k.a, k.b, k.c, k.d), k.crosses)
            << k.a.x << "," << k.a.y << " - " << k.b.x << "," << k.b.y;
    }
}

TEST_F(UIImageTest, HoleIsCutAroundTheCentreTexelByTexel) {
    auto image = Image(false);
    // The rectangle's position is an offset from the image's centre to the hole's centre, not a
    // corner. The centre is (100, 50), so a 50 wide hole covers 75 up to 125 across and 25 up to
    // 75 upwards.
    const engine::Rect hole{0, 0, 50, 50};
    image->setHollws({&hole, 1});
    ASSERT_TRUE(image->material());
    auto mask = image->material()->GetTexture(UIImage::kHollowProperty);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->width(), 200);
    EXPECT_EQ(mask->height(), 100);
    EXPECT_EQ(mask->format(), engine::TextureFormat::Alpha8);
    EXPECT_FALSE(mask->mipmaps());
    // The texture is uploaded once after all texels are written, not once per row or hole.
    EXPECT_EQ(mask->applyCount(), 1);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Both bounds are inclusive here: 75 to 124 is 50 texels, so the hole has its full
            // size and neither edge is one texel off.
            const bool inHole = x >= 75 && x <= 124 && y >= 25 && y <= 74;
            ASSERT_EQ(Alpha(*mask, x, y), inHole ? 0 : 255) << x << ", " << y;
        }
    }
}

TEST_F(UIImageTest, HolesAreClampedToTheMaskAndBadOnesSkipped) {
    auto image = Image(false);
    const float inf = std::numeric_limits<float>::infinity();
    // For the first hole the centre is at 100 - 100 = 0, so its width of 20 spans -10 to 10 and
    // clamping leaves columns 0 to 9. The huge values must be clamped before they become integers,
    // because converting a float that does not fit an int is undefined in C++.
    const std::vector<engine::Rect> holes = {
        {-100, 50, 20, 1e30f},  // the left edge, every row
        {1e30f, 0, 10, 10},     // far outside
        {0, 0, inf, 10},        // not a size
        {0, 0, -10, -10},       // negative: nothing
    };
    image->setHollws(holes);
    auto mask = image->material()->GetTexture(UIImage::kHollowProperty);
    // Steps of 33 visit rows 0, 33, 66 and 99, which includes the first and the last row.
    for (int y = 0; y < 100; y += 33) {
        EXPECT_EQ(Alpha(*mask, 0, y), 0);
        EXPECT_EQ(Alpha(*mask, 9, y), 0);
        EXPECT_EQ(Alpha(*mask, 10, y), 255);
        EXPECT_EQ(Alpha(*mask, 100, y), 255);
        EXPECT_EQ(Alpha(*mask, 199, y), 255);
    }
}

TEST_F(UIImageTest, EachImageGetsAMaskMaterialOfItsOwn) {
    auto image = Image(false);
    auto shared = std::make_shared<engine::Material>(engine::Shader::Find("UI/Masked"));
    image->SetMaterial(shared);
    // The copy starts with the same material object as the original, which is the case where
    // writing a mask into it would change both images.
    auto copy = image->sceneObject().Clone(canvasObject.get())->GetComponent<UIImage>();
    ASSERT_EQ(copy->material(), shared);
    // An empty list of holes still makes a mask and a material of the image's own. The shader is
    // carried over from the shared material, which itself stays without the mask property.
    image->setHollws({});
    copy->setHollws({});
    EXPECT_NE(image->material(), shared);
    EXPECT_NE(copy->material(), image->material());
    EXPECT_EQ(image->material()->shader()->name(), "UI/Masked");
    EXPECT_FALSE(shared->HasProperty(UIImage::kHollowProperty));
    // A new mask replaces the last on the same material.
    const auto material = image->material();
    const auto first = material->GetTexture(UIImage::kHollowProperty);
    image->setHollws({});
    EXPECT_EQ(image->material(), material);
    EXPECT_NE(material->GetTexture(UIImage::kHollowProperty), first);
    // Without a material the image gets one of the mask shader.
    auto bare = Image(false);
    bare->setHollws({});
    EXPECT_EQ(bare->material()->shader()->name(), UIImage::kHollowShader);
}

TEST_F(UIImageTest, RectangleTooSmallOrTooLargeMakesNoMask) {
    auto image = Image(false);
    // The sizes are less than one texel wide, too high for a mask, and negative. One image is used
    // for the three, so a material made by an earlier case would still be there and fail the later
    // ones.
    for (const Vector2 size : {Vector2{0.5f, 100}, Vector2{100, 9000}, Vector2{-5, 5}}) {
        image->rectTransform()->SetSizeDelta(size);
        image->setHollws({});
        EXPECT_FALSE(image->material()) << size.x << " x " << size.y;
    }
    EXPECT_TRUE(log.Contains("UIImage.setHollws"));
}

TEST_F(UIImageTest, ScriptsCutHolesAndTestPointsAndMisuseRaises) {
    lua::LuaState state;
    // The script below uses engine types, toolkit components and UIImage together, so their
    // bindings and fields are registered before it runs.
    lua::RegisterEngineBindings(state);
    engine::ui::RegisterToolkitBindings(state);
    RegisterWidgetFields(engine::ui::ComponentRegistry::Instance());
    RegisterWidgetBindings(state);
    state.SetGlobal("canvas", canvasObject);
    // A list of numbers where rectangles are expected must raise, and so must calls through
    // `image` once its object is destroyed, since the script still holds the handle then.
    state.DoString(R"(
        local o = SceneObject.CreateUI("shape", canvas)
        local collider = o:AddComponent("PolygonCollider")
        collider.points = {Vector2.new(0, 0), Vector2.new(100, 0), Vector2.new(0, 100)}
        image = o:AddComponent("UIImage")
        assert(image.polygonCollider == collider)
        image:setHollws({Rect.new(0, 0, 10, 10)})
        assert(not pcall(function() image:setHollws({1, 2}) end))
        assert(UIImage.intersectLine(Vector2.new(0, 0), Vector2.new(2, 2), Vector2.new(0, 2),
                                     Vector2.new(2, 0)))
        o:Destroy()
        assert(not pcall(function() image:setHollws({}) end))
        assert(not pcall(function() return image:intersect(Vector2.new(0, 0), {}, nil) end))
    )");
    // Runs a frame after the destroy while the local Lua state still exists, so objects are
    // removed before the state goes.
    Frames(1);
}

}  // namespace
}  // namespace vantrel::ui
