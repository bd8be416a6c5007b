// Layout: rectangles from anchors and pivots, world corners under a scaled canvas, and
// rebuilds only of the graphics whose rectangle changed size.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"

namespace vantrel::engine::ui::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

using LayoutTest = UiTest;

// Places canvases, panels and images at known sizes, runs frames, then compares rectangles,
// corners and rebuild counts with values worked out by hand. Each test sets up its objects first
// and calls Frames before reading anything, so the checks see settled layout and meshes. Corners
// are in screen pixels, while rectangle sizes are in canvas units, which differ once a scaler is
// present.
TEST_F(LayoutTest, CanvasCoversTheScreenThroughItsScaler) {
    auto scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({400, 200});  // the 200 x 100 screen is half of it
    Frames(1);
    // 200 / 400 and 100 / 200 both give 0.5, so the canvas measures 400 x 200 units while its
    // corners still span 200 x 100 pixels.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(canvasObject->rectTransform()->rect().size(), Vector2(400, 200));
    const auto corners = canvasObject->rectTransform()->worldCorners();
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(200, 100, 0));
}

TEST_F(LayoutTest, StretchedChildFollowsItsParentAndReportsWorldCorners) {
    auto panel = Rect("panel", 20, 10, 100, 60);
    auto child = engine::SceneObject::CreateUI("child", panel.get());
    engine::RectTransform* r = child->rectTransform();
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    // With the anchors at the parent's corners the delta is added to the parent's size: 100 - 20 =
    // 80 wide and 60 - 20 = 40 high.
    r->SetSizeDelta({-20, -20});  // 10 in from every edge
    Frames(1);
    const auto corners = r->worldCorners();
    EXPECT_EQ(corners[0], Vector3(30, 20, 0));  // lower left
    EXPECT_EQ(corners[1], Vector3(30, 60, 0));  // upper left
    EXPECT_EQ(corners[2], Vector3(110, 60, 0));
    EXPECT_EQ(corners[3], Vector3(110, 20, 0));
}

TEST_F(LayoutTest, OnlyGraphicsWhoseRectangleChangedAreRebuilt) {
    auto panel = Rect("panel", 0, 0, 100, 60);
    auto panelImage = panel->AddComponent<Image>();
    auto stretched = engine::SceneObject::CreateUI("stretched", panel.get());
    stretched->rectTransform()->SetAnchorMin({0, 0});
    stretched->rectTransform()->SetAnchorMax({1, 1});
    stretched->rectTransform()->SetSizeDelta({0, 0});
    auto stretchedImage = stretched->AddComponent<Image>();
    auto fixed = Rect("fixed", 0, 0, 10, 10, panel.get());
    auto fixedImage = fixed->AddComponent<Image>();
    auto other = Rect("other", 0, 0, 10, 10);
    auto otherImage = other->AddComponent<Image>();
    Frames(2);
    // Two frames but one build: an unchanged graphic keeps its mesh.
    ASSERT_EQ(panelImage->rebuildCount(), 1);

    // The stretched child widens along with the panel, while the fixed one keeps its 10 x 10 and
    // is rebuilt for its colour alone.
    panel->rectTransform()->SetSizeDelta({120, 60});
    other->rectTransform()->SetAnchoredPosition({50, 50});  // a move needs no new mesh
    fixedImage->SetColor({1, 0, 0, 1});
    fixedImage->SetColor({1, 0, 0, 1});  // no change
    Frames(2);
    EXPECT_EQ(panelImage->rebuildCount(), 2);
    EXPECT_EQ(stretchedImage->rebuildCount(), 2);
    EXPECT_EQ(fixedImage->rebuildCount(), 2);
    EXPECT_EQ(otherImage->rebuildCount(), 1);
    EXPECT_FLOAT_EQ(stretchedImage->mesh().vertices[2].position.x, 60.0f);  // half of 120
}

}  // namespace
}  // namespace vantrel::engine::ui::testing
