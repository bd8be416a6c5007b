// Texts and input fields drawn for real: glyphs from the atlas land as ink inside their
// rectangles where the alignment puts them, Chinese included, and the caret shows.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiRenderer.h"

namespace vantrel::engine::ui {
namespace {

class TextDrawingTest : public testing::UiTest {
  protected:
    engine::Texture2D Draw() {
        Frames(1);
        DrawList list;
        list.Collect();
        UiRenderer renderer(200, 100);
        renderer.Draw(list.items(), {255, 255, 255, 255});
        return renderer.Capture();
    }
    // Pixels darker than mid-grey inside [x0, x1) × [y0, y1).
    static int Ink(const engine::Texture2D& frame, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                n += frame.GetPixel(x, y).r < 0.5f ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(TextDrawingTest, AlignedLatinAndChineseTextDrawsInk) {
    auto left = Rect("left", 0, 50, 200, 50)->AddComponent<Text>("Update");
    left->SetColor(engine::Color::Black());
    left->SetFontSize(20);
    auto right = Rect("right", 0, 0, 200, 50)
                     ->AddComponent<Text>("\xE6\xAD\xA3\xE5\x9C\xA8\xE6\x9B\xB4\xE6\x96\xB0");
    right->SetColor(engine::Color::Black());
    right->SetFontSize(20);
    right->SetAlignment(TextAnchor::LowerRight);
    const engine::Texture2D frame = Draw();
    // "Update" at the upper left of the top half; nothing at its right end.
    EXPECT_GT(Ink(frame, 0, 70, 80, 100), 60);
    EXPECT_EQ(Ink(frame, 120, 50, 200, 100), 0);
    // Four ideographs at the lower right of the bottom half.
    EXPECT_GT(Ink(frame, 110, 0, 200, 25), 120);
    EXPECT_EQ(Ink(frame, 0, 0, 100, 50), 0);
}

TEST_F(TextDrawingTest, FocusedInputFieldShowsItsCaret) {
    auto box = Rect("field", 0, 0, 200, 40);
    auto label = Rect("Text", 0, 0, 200, 40, box.get())->AddComponent<Text>();
    label->SetColor(engine::Color::Black());
    auto field = box->AddComponent<InputField>();
    field->SetTextComponent(label);
    field->SetCaretBlinkRate(0.0f);
    field->SetCaretColor(engine::Color::Black());
    field->SetCaretWidth(2);
    const engine::Texture2D before = Draw();
    EXPECT_EQ(Ink(before, 0, 0, 200, 40), 0);
    field->ActivateInputField();
    const engine::Texture2D focused = Draw();
    // A two-pixel caret at the left edge, as tall as a line.
    EXPECT_GE(Ink(focused, 0, 0, 4, 40), 2 * 14);
    engine::Input::InjectText("ab");
    const engine::Texture2D typed = Draw();
    EXPECT_GT(Ink(typed, 2, 0, 30, 40), 20);
}

}  // namespace
}  // namespace vantrel::engine::ui
