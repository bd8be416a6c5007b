// The transparent screenshot: alpha from a black and a white render, the saved PNG, the rectangle
// of the screen it reads, the camera left as it was, and its failures.
#include <gtest/gtest.h>

#include "UtilFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/WholeFile.h"
#include "platform/engine/ui/CameraDrawing.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "util/CGameUtils.h"

namespace vantrel::test {
namespace {

using engine::Camera;
using engine::Color;
using engine::Color32;
using engine::RenderTexture;

// Takes screenshots of a simulated 16 by 8 screen and compares the pixels, the written file and
// the camera's state afterwards with what was drawn. A test installs a scene pass or turns on
// canvas drawing, then calls ScreenShot, which renders the camera over black and over white and
// derives alpha as black red minus white red plus one. The scene pass is static state that
// outlives a fixture, so TearDown removes it before the base class resets the engine. The camera's
// background is neither black nor white, so a missed restore shows up in the comparison.
class ScreenShotTest : public UtilFixture {
  protected:
    // The base SetUp resets the engine, so the screen size and the camera have to be set after it.
    void SetUp() override {
        UtilFixture::SetUp();
        engine::Application::facts().screenWidth = 16;
        engine::Application::facts().screenHeight = 8;
        camera_ = engine::SceneObject::Create("cam")->AddComponent<Camera>();
        camera_->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1.0f);
    }
    void TearDown() override {
        Camera::SetScenePass(nullptr);
        UtilFixture::TearDown();
    }
    /// The scene: opaque green over x 4..7, y 2..5 of the screen; the rest empty.
    static void DrawSquare() {
        // The pass ignores the background it is handed, so pixels outside the square keep what the
        // render started with. Pixels lie row by row: on a target 16 wide, (4, 2) is index 2 * 16
        // + 4 = 36. Bounds are not checked, so the target must be at least 8 wide and 6 high.
        Camera::SetScenePass([](RenderTexture& target, std::optional<Color>) {
            for (int y = 2; y < 6; ++y) {
                for (int x = 4; x < 8; ++x) {
                    target.pixels()[static_cast<std::size_t>(y) *
                                        static_cast<std::size_t>(target.width()) +
                                    static_cast<std::size_t>(x)] = Color32{0, 255, 0, 255};
                }
            }
        });
    }

    std::shared_ptr<Camera> camera_;
};

TEST_F(ScreenShotTest, EmptyPixelsAreClearAndDrawnOnesOpaque) {
    DrawSquare();
    // The test does not create the folder "out", so the call has to. The rectangle starts at (2,
    // 1), so screen pixel (4, 2) lands at (2, 1) of the shot.
    const auto shot =
        util::CGameUtils::ScreenShot(*camera_, {2, 1, 8, 6}, (dir_ / "out").string(), "s.png");
    ASSERT_EQ(shot->width(), 8);
    ASSERT_EQ(shot->height(), 6);
    EXPECT_EQ(shot->format(), engine::TextureFormat::ARGB32);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            // In the red channel an empty pixel is 0 over black and 1 over white, so its alpha is
            // 0 - 1 + 1 = 0. Green has red 0 in both renders, which gives 0 - 0 + 1 = 1.
            const bool drawn = x >= 2 && x < 6 && y >= 1 && y < 5;  // screen (4..7, 2..5)
            EXPECT_EQ(shot->GetPixel(x, y), drawn ? Color(0, 1, 0, 1) : Color(0, 0, 0, 0))
                << x << "," << y;
        }
    }
    // The 1 by 1 size is a placeholder that LoadImage replaces with the size of the PNG. PNG is
    // lossless, so the pixels can be compared exactly.
    engine::Texture2D saved(1, 1);
    const auto png = engine::ReadWholeFile(dir_ / "out" / "s.png");
    ASSERT_TRUE(saved.LoadImage({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}));
    EXPECT_EQ(saved.pixels(), shot->pixels());
    // The camera draws to the screen again, as before.
    EXPECT_EQ(camera_->targetTexture, nullptr);
    EXPECT_EQ(camera_->clearFlags, engine::CameraClearFlags::Skybox);
    EXPECT_EQ(camera_->backgroundColor, Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(RenderTexture::active(), nullptr);
}

TEST_F(ScreenShotTest, AFullyOpaqueSceneHasAlphaOneEverywhere) {
    Camera::SetScenePass([](RenderTexture& target, std::optional<Color>) {
        target.Fill(Color32{200, 100, 50, 255});
    });
    const auto shot = util::CGameUtils::ScreenShot(*camera_, {0, 0, 16, 8}, dir_.string(), "o.png");
    // Red is 200 in both renders, so the difference cancels and alpha is 1 while the colour stays
    // as drawn.
    for (const Color32 c : shot->pixels()) {
        EXPECT_EQ(c, (Color32{200, 100, 50, 255}));
    }
}

TEST_F(ScreenShotTest, TheAlphaComesFromTheRedChannelOnly) {
    // Half-covering red over the background: black + 0.5 red vs white blended with red.
    Camera::SetScenePass([](RenderTexture& target, std::optional<Color> background) {
        // A render that passes no background colour is treated as black.
        const Color bg = background.value_or(Color::Black());
        target.Fill(Color32::From(Color::Lerp(bg, Color(1, 0, 0, 1), 0.5f)));
    });
    const auto shot = util::CGameUtils::ScreenShot(*camera_, {0, 0, 1, 1}, dir_.string(), "h.png");
    const Color c = shot->GetPixel(0, 0);
    // black shot red 0.5 (128), white shot red 1.0: alpha = 0.5 - 1 + 1.
    EXPECT_NEAR(c.a, 128.0f / 255.0f, 1.0f / 255.0f);
    // The colour is not divided by alpha: red stays at the 0.5 of the black render instead of
    // returning to the 1.0 of the covering colour.
    EXPECT_NEAR(c.r, 128.0f / 255.0f, 1e-6f);
}

TEST_F(ScreenShotTest, TheCanvasesAreCapturedWithTheirOwnAlpha) {
    engine::ui::DrawCanvasesInCameraRenders();
    auto canvas = engine::SceneObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    auto square = engine::SceneObject::CreateUI("square", canvas.get());
    engine::RectTransform* r = square->rectTransform();
    // With anchors and pivot at (0, 0), position and size read directly as pixels: the square
    // covers x 2..5 and y 2..5.
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({0, 0});
    r->SetPivot({0, 0});
    r->SetSizeDelta({4, 4});
    r->SetAnchoredPosition({2, 2});
    square->AddComponent<engine::ui::Image>()->SetColor(Color(1, 1, 0, 1));
    engine::Engine::Instance().RunFrames(1);

    const auto shot =
        util::CGameUtils::ScreenShot(*camera_, {0, 0, 16, 8}, dir_.string(), "ui.png");
    // Yellow has red 1 over either background, so alpha is 1 - 1 + 1 = 1. Below, (6, 3) is the
    // first pixel past the right edge, since 2 + 4 = 6.
    EXPECT_EQ(shot->GetPixel(3, 3), Color(1, 1, 0, 1));
    EXPECT_EQ(shot->GetPixel(0, 0), Color(0, 0, 0, 0));
    EXPECT_EQ(shot->GetPixel(6, 3), Color(0, 0, 0, 0));
}

TEST_F(ScreenShotTest, ScriptsGetErrorsForBadRectanglesAndFiles) {
    engine::SceneObject::Create("plainfile");
    lua_.SetGlobal("cam", camera_);
    Run(R"(
        local t = CGameUtils.ScreenShot(cam, Rect.new(0, 0, 4.9, 2.2), DIR, "a.png")
        assert(t.width == 4 and t.height == 2, "sizes are cut to whole pixels")
    )");
    // An ordinary file now stands where the third case below asks for a folder, so that save fails
    // although its camera and rectangle are valid.
    util::CGameUtils::SaveFile({}, dir_.string(), "file");
    // A width of 0.5 is cut to 0, below the minimum of one pixel, while 1e9 is a whole number but
    // too large.
    for (const char* code : {
             "CGameUtils.ScreenShot(cam, Rect.new(0, 0, 0.5, 4), DIR, 'b.png')",
             "CGameUtils.ScreenShot(cam, Rect.new(0, 0, 1e9, 4), DIR, 'b.png')",
             "CGameUtils.ScreenShot(cam, Rect.new(0, 0, 4, 4), DIR .. '/file', 'b.png')",
             "CGameUtils.ScreenShot(nil, Rect.new(0, 0, 4, 4), DIR, 'b.png')",
         }) {
        EXPECT_NE(ErrorOf(code), "") << code;
    }
    // A failed save still leaves the camera as it was.
    EXPECT_EQ(camera_->targetTexture, nullptr);
    EXPECT_EQ(RenderTexture::active(), nullptr);

    // The Lua global still refers to the camera after its object is destroyed, so the call has to
    // raise instead of rendering.
    camera_->sceneObject().Destroy();
    EXPECT_NE(ErrorOf("CGameUtils.ScreenShot(cam, Rect.new(0, 0, 4, 4), DIR, 'c.png')"), "");
}

}  // namespace
}  // namespace vantrel::test
