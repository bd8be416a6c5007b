// The desktop window on a virtual X display: frames appear upright, and real X input (through
// the XTEST extension, as a device would send it) becomes the phone's input: the mouse a
// finger, Escape the back key, typed text, and closing the window a quit request.
#include "platform/engine/ui/DesktopWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UiRenderer.h"
#include "support/TestEngine.h"
#include "support/XvfbServer.h"

namespace vantrel::engine::ui {
namespace {

using engine::Input;

constexpr int kWidth = 120;
constexpr int kHeight = 160;

class DesktopWindowTest : public test::TestEngine {
  protected:
    void SetUp() override {
        window_ = std::make_unique<DesktopWindow>(kWidth, kHeight, "window test");
        id_ = xvfb_.FindWindow("window test");
        ASSERT_NE(id_, 0UL);
    }
    void TearDown() override {
        window_.reset();
        TestEngine::TearDown();
    }

    /// Pumps the window and runs frames until `done` holds (true) or two seconds pass.
    bool Until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < end) {
            window_->PumpEvents();
            engine::Engine::Instance().RunFrame();
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    test::XvfbServer xvfb_;
    std::unique_ptr<DesktopWindow> window_;
    test::XvfbServer::WindowId id_ = 0;
    engine::LogCapture log_;
};

TEST_F(DesktopWindowTest, ShowsFramesUprightAndTakesTheDesktopsInputAsThePhones) {
    // A red bar along the bottom of the screen (y up) over blue is at the window's bottom.
    UiRenderer renderer(kWidth, kHeight);
    std::vector<UIVertex> quad(4);
    const std::array<engine::Vector2, 4> corners = {
        engine::Vector2{0, 0}, {0, 20}, {kWidth, 20}, {kWidth, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i].position = engine::Vector3(corners[i]);
        quad[i].color = {255, 0, 0, 255};
    }
    const std::vector<std::uint32_t> indices = {0, 1, 2, 2, 3, 0};
    const DrawItem item{quad, indices, nullptr, std::nullopt};
    renderer.Draw({&item, 1}, {0, 0, 255, 255});
    window_->Present(renderer);
    // The window may be shown at another size than the screen's: sample by fractions of it.
    const auto [w, h] = xvfb_.WindowSize(id_);
    EXPECT_EQ(xvfb_.PixelAt(id_, w / 2, h - 2), 0xff0000U);
    EXPECT_EQ(xvfb_.PixelAt(id_, w / 2, 2), 0x0000ffU);

    // The left button is finger 0, at the screen position under it (y up).
    xvfb_.MovePointer(id_, w / 4, h / 4);
    xvfb_.Button(1, true);
    ASSERT_TRUE(Until([] { return Input::IsPointerDown(0); }));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_NEAR(Input::GetTouch(0).position.x, kWidth / 4.0f, 2.0f);
    EXPECT_NEAR(Input::GetTouch(0).position.y, kHeight * 3 / 4.0f, 2.0f);
    xvfb_.MovePointer(id_, w / 2, h / 2);
    ASSERT_TRUE(Until([] {
        return Input::touchCount() == 1 && Input::GetTouch(0).phase == engine::TouchPhase::Moved;
    }));
    EXPECT_NEAR(Input::GetTouch(0).position.y, kHeight / 2.0f, 2.0f);
    xvfb_.Button(1, false);
    ASSERT_TRUE(Until([] { return !Input::IsPointerDown(0); }));

    // Escape is the back key; letters are keys and typed text.
    xvfb_.Key("Escape");
    EXPECT_TRUE(Until([] { return Input::GetKeyDown(engine::KeyCode::Escape); }));
    std::string typed;
    xvfb_.Key("h");
    xvfb_.Key("i");
    EXPECT_TRUE(Until([&] {
        typed += Input::inputString();
        return typed == "hi";
    })) << typed;

    // Closing the window asks the application to quit.
    EXPECT_FALSE(engine::Application::quitRequested());
    xvfb_.Close(id_);
    EXPECT_TRUE(Until([] { return engine::Application::quitRequested(); }));
}

}  // namespace
}  // namespace vantrel::engine::ui
