// Camera renders draw the canvases: the UI over the background, in the target's size.
#include "platform/engine/ui/CameraDrawing.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/ui/Image.h"

namespace vantrel::engine::ui {
namespace {

using engine::Color32;

// SetUp installs the canvas drawing and builds one green image and a red camera. Each test then
// gives that camera a target, renders, and reads single pixels back.
class CameraDrawingTest : public testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        DrawCanvasesInCameraRenders();
        Rect("green", 50, 25, 100, 50)->AddComponent<Image>()->SetColor({0, 1, 0, 1});
        camera_ = engine::SceneObject::Create("cam")->AddComponent<engine::Camera>();
        camera_->clearFlags = engine::CameraClearFlags::SolidColor;
        camera_->backgroundColor = {1, 0, 0, 1};
        // Runs a frame so that the new image and camera have been through the engine before a test
        // calls Render itself.
        Frames(1);
    }
    void TearDown() override {
        // The scene pass is static, so it would outlast this test and still draw canvases in later
        // ones. It is cleared before the base tears down.
        engine::Camera::SetScenePass(nullptr);
        UiTest::TearDown();
    }
    // Rows lie one after another: (100, 50) in a target 200 wide is element 50 * 200 + 100 =
    // 10100. Both coordinates must lie inside the target, as nothing checks them here.
    static Color32 At(const engine::RenderTexture& t, int x, int y) {
        return t.pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width()) +
                          static_cast<std::size_t>(x)];
    }
    std::shared_ptr<engine::Camera> camera_;
};

TEST_F(CameraDrawingTest, TheUiIsDrawnOverTheBackground) {
    auto target = std::make_shared<engine::RenderTexture>(200, 100);
    camera_->targetTexture = target;
    camera_->Render();
    EXPECT_EQ(At(*target, 100, 50), (Color32{0, 255, 0, 255}));
    // The image covers x 50 to 149 and y 25 to 74, so this is its first pixel. The next two
    // samples lie just outside opposite corners.
    EXPECT_EQ(At(*target, 50, 25), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(*target, 49, 25), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(*target, 150, 75), (Color32{255, 0, 0, 255}));

    // A second render into the same target must replace the old red, which shows that the
    // background is cleared each time.
    camera_->backgroundColor = {0, 0, 1, 1};
    camera_->Render();
    EXPECT_EQ(At(*target, 10, 10), (Color32{0, 0, 255, 255}));
}

TEST_F(CameraDrawingTest, ASmallerTargetGetsTheWholeScreenScaled) {
    auto target = std::make_shared<engine::RenderTexture>(100, 50);
    camera_->targetTexture = target;
    camera_->Render();
    EXPECT_EQ(At(*target, 50, 25), (Color32{0, 255, 0, 255}));
    // At half size the image spans x 25 to 75, so columns 24 and 75 are its nearest neighbours.
    // Both samples miss it in x, however 12.5 and 37.5 are rounded in y.
    EXPECT_EQ(At(*target, 24, 12), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(*target, 75, 37), (Color32{255, 0, 0, 255}));
}

}  // namespace
}  // namespace vantrel::engine::ui
