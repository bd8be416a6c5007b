// Host widgets drawn against reference images (golden/*.png, made by
// scripts/update-golden-images.sh): rich text with outlines, line gradients, a hidden range and
// nested effects; UI particles playing while the game is paused.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScreenCapture.h"
#include "platform/engine/ui/UiFixture.h"
#include "support/GoldenImage.h"
#include "ui/CUIParticleSystem.h"
#include "ui/UIRichText.h"

namespace vantrel::ui {
namespace {

using engine::Color;

// Each test builds its widgets on the UiTest canvas, runs frames, then compares one captured frame
// with a stored image, so a change to any position, size, colour or frame count here also changes
// the picture being compared.
class UIRichTextGoldenTest : public engine::ui::testing::UiTest {
  protected:
    // Puts one line of markup in a box 188 wide and 24 high; starting at x = 6 it ends at 194,
    // which leaves equal margins on a screen 200 wide.
    void Line(const std::string& name, float y, const std::string& markup) {
        auto t = Rect(name, 6, y, 188, 24)->AddComponent<UIRichText>();
        t->SetText(markup);
        t->SetFontSize(18);
        t->SetColor(Color(0.95f, 0.95f, 1.0f));
    }
};

TEST_F(UIRichTextGoldenTest, EffectsAsAPlayerSeesThem) {
    // The screen, the backdrop and the capture below share the size 200 by 100; change them
    // together.
    engine::Application::facts().screenWidth = 200;
    engine::Application::facts().screenHeight = 100;
    Rect("back", 0, 0, 200, 100)
        ->AddComponent<engine::ui::Image>()
        ->SetColor(Color(0.25f, 0.3f, 0.4f));
    // The four lines sit 24 apart (74, 50, 26, 2), exactly the box height, so they stack without
    // overlapping and the top one ends at 98, inside the screen.
    Line("outline", 74, "Gold <outline=1,2,#000000>100</outline>!");
    Line("gradient", 50, "<gradient=#ffff00,#ff4000>Victory</gradient>");
    Line("hidden", 26, "a<image>hidden</image>b");
    Line("nested", 2,
         "<outline=1,1,#202080><text><gradient=#80ffff,#2060ff>Deep</gradient></text></outline>");
    Frames(1);
    engine::ui::ScreenCapture capture(200, 100);
    EXPECT_TRUE(test::MatchesGolden(capture.Frame(), "golden", "rich_text_effects"));
}

TEST_F(UIRichTextGoldenTest, UiParticlesPlayWhileTheGameIsPaused) {
    engine::Application::facts().screenWidth = 200;
    engine::Application::facts().screenHeight = 100;
    Rect("back", 0, 0, 200, 100)
        ->AddComponent<engine::ui::Image>()
        ->SetColor(Color(0.1f, 0.1f, 0.15f));
    // A soft round spark: white, alpha falling off from the centre.
    auto spark = std::make_shared<engine::Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const float dx = static_cast<float>(x) - 3.5f;
            const float dy = static_cast<float>(y) - 3.5f;
            // The centre of texels 0 to 7 is 3.5. A middle texel (3, 3) gets 1 - 0.5/16, about
            // 0.97; a corner gives 1 - 24.5/16, below zero, so it is clamped to fully transparent.
            const float a = std::max(0.0f, 1.0f - (dx * dx + dy * dy) / 16.0f);
            spark->SetPixel(x, y, Color(1, 1, 1, a));
        }
    }
    auto fx = Rect("fx", 100, 20, 0, 0);
    auto system = fx->AddComponent<engine::ParticleSystem>();
    system->main.startLifetime = 2.0f;
    system->main.startSpeed = 40.0f;
    system->main.startSize = 10.0f;
    system->main.startColor = Color(1.0f, 0.7f, 0.2f);
    system->emission.rateOverTime = 20.0f;
    system->shape.shapeType = engine::EmitterShape::Circle;
    system->shape.radius = 4.0f;
    system->colorOverLifetime = {true, Color(1, 1, 1, 1), Color(1, 0.2f, 0.2f, 0)};
    auto ui = fx->AddComponent<CUIParticleSystem>();
    ui->particleTexture = spark;
    ASSERT_TRUE(ui->Initialize());
    // No frame has run yet in this test, so particles found after the 12 frames cannot come from
    // scaled game time.
    engine::Time::SetTimeScale(0.0f);
    Frames(12);
    EXPECT_GT(system->particleCount(), 0);
    engine::ui::ScreenCapture capture(200, 100);
    EXPECT_TRUE(test::MatchesGolden(capture.Frame(), "golden", "ui_particles_paused"));
}

}  // namespace
}  // namespace vantrel::ui
