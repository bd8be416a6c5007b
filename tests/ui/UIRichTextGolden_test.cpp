// Rich text drawn: outlines, line gradients, a hidden range and nested effects against
// reference images (golden/*.png, made by scripts/update-golden-images.sh).
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScreenCapture.h"
#include "platform/engine/ui/UiFixture.h"
#include "support/GoldenImage.h"
#include "ui/UIRichText.h"

namespace vantrel {
namespace {

using engine::Color;

class UIRichTextGoldenTest : public ui::testing::UiTest {
  protected:
    // A line is 188 wide at x 6, which leaves 6 on either side of the 200 wide screen. Rows are 24
    // high, so callers step y by 24: 74, 50, 26, 2.
    void Line(const std::string& name, float y, const std::string& markup) {
        auto t = Rect(name, 6, y, 188, 24)->AddComponent<UIRichText>();
        t->SetText(markup);
        t->SetFontSize(18);
        t->SetColor(Color(0.95f, 0.95f, 1.0f));
    }
};

TEST_F(UIRichTextGoldenTest, EffectsAsAPlayerSeesThem) {
    // The screen, the backdrop and the capture share the size 200 by 100; change them together.
    engine::Application::facts().screenWidth = 200;
    engine::Application::facts().screenHeight = 100;
    Rect("back", 0, 0, 200, 100)->AddComponent<ui::Image>()->SetColor(Color(0.25f, 0.3f, 0.4f));
    Line("outline", 74, "Gold <outline=1,2,#000000>100</outline>!");
    Line("gradient", 50, "<gradient=#ffff00,#ff4000>Victory</gradient>");
    Line("hidden", 26, "a<image>hidden</image>b");
    // Three tags cover the same word here, so the gradient is drawn inside an outline.
    Line("nested", 2,
         "<outline=1,1,#202080><text><gradient=#80ffff,#2060ff>Deep</gradient></text></outline>");
    Frames(1);
    ui::ScreenCapture capture(200, 100);
    // Changing a text, colour, size or position above changes the picture and calls for a new
    // reference image.
    EXPECT_TRUE(test::MatchesGolden(capture.Frame(), "golden", "rich_text_effects"));
}

}  // namespace
}  // namespace vantrel
