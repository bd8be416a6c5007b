// Cameras: screen points to rays and back in both projections and under rotation, the pixel
// rectangle of a viewport or target, renders into targets with their clear flags, reading the
// active target into textures, and the list of live cameras.
#include "platform/engine/Camera.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"

namespace vantrel::engine {
namespace {

class CameraTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::facts().screenWidth = 200;
        Application::facts().screenHeight = 100;
        camera_ = SceneObject::Create("cam")->AddComponent<Camera>();
    }
    void TearDown() override {
        Camera::SetScenePass(nullptr);
        EngineTest::TearDown();
    }
    std::shared_ptr<Camera> camera_;
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, PerspectiveRaysGoThroughTheScreenPoint) {
    camera_->fieldOfView = 90.0f;  // tan 45° = 1: the top edge is one unit up at distance 1
    const Ray centre = camera_->ScreenPointToRay({100, 50, 0});
    ExpectNear(centre.origin, {0, 0, 0.3f});
    ExpectNear(centre.direction, {0, 0, 1});
    // The top right corner: aspect 2, so (2, 1, 1) normalised.
    const Ray corner = camera_->ScreenPointToRay({200, 100, 0});
    ExpectNear(corner.direction, Vector3{2, 1, 1}.Normalized());
    ExpectNear(corner.origin, Vector3{2, 1, 1} * 0.3f);

    // Turned to look along +x from (5, 0, 0).
    camera_->transform().SetPosition({5, 0, 0});
    camera_->transform().SetEulerAngles({0, 90, 0});
    ExpectNear(camera_->ScreenPointToRay({100, 50, 0}).direction, {1, 0, 0});
    ExpectNear(camera_->WorldToScreenPoint({15, 0, 0}), {100, 50, 10});
    ExpectNear(camera_->WorldToScreenPoint({15, 10, 0}), {100, 100, 10});
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripInBothProjections) {
    camera_->transform().SetPosition({1, 2, -3});
    camera_->transform().SetEulerAngles({20, 30, 10});
    for (const bool ortho : {false, true}) {
        camera_->orthographic = ortho;
        for (const Vector3 screen :
             {Vector3{0, 0, 5}, Vector3{37, 81, 12.5f}, Vector3{200, 100, 1}}) {
            const Vector3 world = camera_->ScreenToWorldPoint(screen);
            ExpectNear(camera_->WorldToScreenPoint(world), screen, 1e-2f);
            // The world point lies on the ray through the same pixel.
            const Ray ray = camera_->ScreenPointToRay(screen);
            const Vector3 along = world - ray.origin;
            ExpectNear(Vector3::Cross(along, ray.direction), {0, 0, 0}, 1e-2f);
        }
    }
    // Orthographic: parallel rays, the view orthographicSize high each way.
    camera_->transform().SetPosition({0, 0, 0});
    camera_->transform().SetEulerAngles({0, 0, 0});
    const Ray top = camera_->ScreenPointToRay({100, 100, 0});
    ExpectNear(top.direction, {0, 0, 1});
    ExpectNear(top.origin, {0, 5, 0.3f});
}

TEST_F(CameraTest, PixelRectFollowsTheViewportAndTheTarget) {
    camera_->rect = {0.5f, 0, 0.5f, 0.5f};
    EXPECT_EQ(camera_->pixelRect(), (Rect{100, 0, 100, 50}));
    EXPECT_FLOAT_EQ(camera_->aspect(), 2.0f);
    // The centre of that viewport looks straight ahead.
    ExpectNear(camera_->ScreenPointToRay({150, 25, 0}).direction, {0, 0, 1});
    camera_->targetTexture = std::make_shared<RenderTexture>(40, 40);
    EXPECT_EQ(camera_->pixelRect(), (Rect{20, 0, 20, 20}));
    camera_->rect = {-1, -1, 5, 5};  // clamped to the target
    EXPECT_EQ(camera_->pixelWidth(), 40);
}

TEST_F(CameraTest, RenderClearsAsTheFlagsSayAndRunsTheScenePass) {
    auto target = std::make_shared<RenderTexture>(4, 2);
    camera_->targetTexture = target;
    camera_->backgroundColor = Color(1, 0, 0, 1);
    std::vector<std::optional<Color>> passes;
    Camera::SetScenePass([&](RenderTexture& t, std::optional<Color> bg) {
        EXPECT_EQ(&t, target.get());
        passes.push_back(bg);
        t.pixels()[0] = Color32{0, 0, 255, 255};
    });
    for (const auto flags : {CameraClearFlags::SolidColor, CameraClearFlags::Skybox}) {
        camera_->clearFlags = flags;
        camera_->Render();
        EXPECT_EQ(target->pixels()[0], (Color32{0, 0, 255, 255}));
        EXPECT_EQ(target->pixels()[7], (Color32{255, 0, 0, 255}));
    }
    camera_->backgroundColor = Color(0, 1, 0, 1);
    camera_->clearFlags = CameraClearFlags::Nothing;
    camera_->Render();
    EXPECT_EQ(target->pixels()[7], (Color32{255, 0, 0, 255})) << "nothing cleared";
    EXPECT_EQ(passes, (std::vector<std::optional<Color>>{Color(1, 0, 0, 1), Color(1, 0, 0, 1),
                                                         std::nullopt}));
    camera_->targetTexture = nullptr;
    camera_->Render();  // to the screen: the runner's
    EXPECT_EQ(passes.size(), 3u);
}

TEST_F(CameraTest, ReadPixelsCopiesTheActiveTargetAndClipsAtBothEdges) {
    auto target = std::make_shared<RenderTexture>(3, 3);
    for (int i = 0; i < 9; ++i) {
        target->pixels()[static_cast<std::size_t>(i)] =
            Color32{static_cast<std::uint8_t>(i), 0, 0, 255};
    }
    Texture2D texture(2, 2);
    EXPECT_FALSE(texture.ReadPixels({0, 0, 2, 2}, 0, 0)) << "no active target";
    RenderTexture::SetActive(target);
    ASSERT_TRUE(texture.ReadPixels({1, 1, 2, 2}, 0, 0));
    EXPECT_EQ(texture.pixels()[0].r, 4);  // (1, 1)
    EXPECT_EQ(texture.pixels()[3].r, 8);  // (2, 2)
    // Beyond the target on the left and the texture on the right: only the overlap is copied.
    Texture2D wide(2, 1);
    ASSERT_TRUE(wide.ReadPixels({-1, 0, 5, 1}, 0, 0));
    EXPECT_EQ(wide.pixels()[0].a, 0);
    EXPECT_EQ(wide.pixels()[1].r, 0);
    ASSERT_TRUE(wide.ReadPixels({0, 2, 1, 1}, 1, 0));
    EXPECT_EQ(wide.pixels()[1].r, 6);
    Engine::Instance().Reset();
    EXPECT_EQ(RenderTexture::active(), nullptr);
}

TEST_F(CameraTest, TargetsRefuseSizesOutOfRange) {
    for (const auto& [w, h] : {std::pair{0, 1}, std::pair{1, -1}, std::pair{8193, 1}}) {
        EXPECT_THROW(RenderTexture(w, h), std::invalid_argument);
    }
}

TEST_F(CameraTest, MainIsTheFirstLiveCamera) {
    auto second = SceneObject::Create("second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera_);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    camera_->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->sceneObject().Destroy();
    EXPECT_EQ(Camera::main(), nullptr);
    camera_->SetEnabled(true);
    EXPECT_EQ(Camera::main(), camera_);
}

}  // namespace
}  // namespace vantrel::engine
