// Image meshes: sliced borders, fills, preserved aspect, and the mesh effects after them.
#include "platform/engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "UiFixture.h"
#include "platform/engine/ui/Outline.h"
#include "platform/engine/ui/Shadow.h"

namespace vantrel::engine::ui::testing {
namespace {

using engine::Vector2;

// A 100 x 40 image with its pivot at the lower left, so that mesh positions start at 0, showing a
// 32 x 32 sprite.
class ImageTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        image = Rect("image", 0, 0, 100, 40)->AddComponent<Image>();
        auto texture = std::make_shared<engine::Texture2D>(32, 32);
        sprite = engine::Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f});
        // 8 texels at the left and right, 4 at the bottom and top; the widths differ so that
        // mixed-up axes show.
        sprite->border = {8, 4, 8, 4};
        image->SetSprite(sprite);
    }
    // Runs a frame first so that pending changes reach the mesh, then returns the distinct x
    // positions in order. Vertices in the same column collapse into one entry.
    std::set<float> Xs() {
        Frames(1);
        std::set<float> xs;
        for (const auto& v : image->mesh().vertices) {
            xs.insert(v.position.x);
        }
        return xs;
    }
    // Sums half the absolute cross product of each triangle, so winding does not matter, but
    // overlapping triangles would count twice. An empty mesh gives 0.
    float Area() {
        Frames(1);
        const auto& m = image->mesh();
        float area = 0.0f;
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const Vector2 a = m.vertices[m.indices[i]].position.xy();
            const Vector2 b = m.vertices[m.indices[i + 1]].position.xy();
            const Vector2 c = m.vertices[m.indices[i + 2]].position.xy();
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
        }
        return area;
    }

    std::shared_ptr<Image> image;
    std::shared_ptr<engine::Sprite> sprite;
};

// The columns are cut at 8 and at 100 - 8 = 92, which makes nine patches of two triangles each.
TEST_F(ImageTest, SlicedKeepsBordersAndShrinksThemInANarrowRectangle) {
    image->SetType(ImageType::Sliced);
    EXPECT_EQ(Xs(), (std::set<float>{0, 8, 92, 100}));
    EXPECT_EQ(image->mesh().indices.size(), 9U * 6U);
    const auto& v = image->mesh().vertices;
    const auto corner = std::find_if(v.begin(), v.end(), [](const UIVertex& x) {
        return x.position.x == 8 && x.position.y == 4;
    });
    ASSERT_NE(corner, v.end());
    EXPECT_FLOAT_EQ(corner->uv0.x, 0.25f);  // 8 of 32 texels

    image->SetFillCenter(false);
    // Xs() is called only for the frame it runs; its result is dropped by the comma. Without the
    // middle patch, eight remain.
    EXPECT_EQ((Xs(), image->mesh().indices.size()), 8U * 6U);
    // Each border shrinks to 4, so the two inner columns meet at x = 4 and the set holds three
    // values instead of four.
    image->rectTransform()->SetSizeDelta({8, 40});  // borders of 16 in 8 pixels: halved
    EXPECT_EQ(Xs(), (std::set<float>{0, 4, 8}));
}

// The whole rectangle measures 100 x 40 = 4000, and each expected area is that times the amount.
// For 0.625 of a full turn this is two and a half quarters; the half quarter counts 500 only if it
// is cut along the quarter's diagonal, not at a true 45 degrees.
TEST_F(ImageTest, FillsCoverTheirFraction) {
    image->SetType(ImageType::Filled);
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float area;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, 1000.0f}, {FillMethod::Vertical, 1, 0.5f, 2000.0f},
        {FillMethod::Radial360, 0, 0.25f, 1000.0f},  {FillMethod::Radial360, 3, 0.625f, 2500.0f},
        {FillMethod::Radial360, 2, 1.0f, 4000.0f},   {FillMethod::Radial360, 1, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        EXPECT_NEAR(Area(), c.area, 0.5f) << static_cast<int>(c.method) << " " << c.origin;
    }
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillOrigin(1);
    image->SetFillAmount(0.25f);
    EXPECT_EQ(Xs(), (std::set<float>{75, 100})) << "origin 1 fills from the right";
}

// The square sprite is limited by the height of 40, so it is drawn 40 wide. Positions are relative
// to the pivot: 0 to 40 with the pivot at the left, -20 to 20 with it in the middle.
TEST_F(ImageTest, PreserveAspectCentresTheSpriteAtThePivot) {
    image->SetPreserveAspect(true);
    EXPECT_EQ(Xs(), (std::set<float>{0, 40})) << "pivot at the left keeps the left edge";
    image->rectTransform()->SetPivot({0.5f, 0.5f});
    EXPECT_EQ(Xs(), (std::set<float>{-20, 20}));
}

TEST_F(ImageTest, ShadowAndOutlineDrawTintedCopiesBehindTheGraphic) {
    auto& o = image->sceneObject();
    auto shadow = o.AddComponent<Shadow>();
    Frames(1);
    // Four vertices for the shadow, then four for the image: copies come first so that they are
    // drawn behind.
    ASSERT_EQ(image->mesh().vertices.size(), 8U);
    EXPECT_EQ(image->mesh().vertices[0].position.x, 1.0f);
    EXPECT_EQ(image->mesh().vertices[0].color, (engine::Color32{0, 0, 0, 128}));
    EXPECT_EQ(image->mesh().vertices[4].color, (engine::Color32{255, 255, 255, 255}));
    const int before = image->rebuildCount();
    shadow->SetEffectDistance({1, -1});  // unchanged
    Frames(1);
    EXPECT_EQ(image->rebuildCount(), before);
    shadow->SetEnabled(false);
    o.AddComponent<Outline>();
    Frames(1);
    // The outline adds four copies to the original: 5 x 4 vertices and 5 x 6 indices. Disabling
    // the shadow and adding the outline within one frame costs a single rebuild.
    EXPECT_EQ(image->mesh().vertices.size(), 20U);
    EXPECT_EQ(image->mesh().indices.size(), 30U);
    EXPECT_EQ(image->rebuildCount(), before + 1);
}

}  // namespace
}  // namespace vantrel::engine::ui::testing
