// Drawn frames against reference images (golden/*.png, made by
// scripts/update-golden-images.sh): whole scenes through the canvas walk and the renderer, on
// small screens.
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/ScreenCapture.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Text.h"
#include "support/GoldenImage.h"

namespace vantrel::engine::ui::testing {
namespace {

using engine::Color;

class GoldenTest : public UiTest {
  protected:
    /// Sets the screen size; call before the first frame.
    void Screen(int width, int height) {
        engine::Application::facts().screenWidth = width;
        engine::Application::facts().screenHeight = height;
    }
    std::shared_ptr<Image> Box(const std::string& name, float x, float y, float w, float h,
                               Color color, engine::SceneObject* parent = nullptr) {
        auto image = Rect(name, x, y, w, h, parent)->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    ::testing::AssertionResult Matches(const std::string& name) {
        Frames(1);
        ScreenCapture capture(engine::Application::facts().screenWidth,
                              engine::Application::facts().screenHeight);
        return test::MatchesGolden(capture.Frame(), "golden", name);
    }
};

/// A 16 × 16 frame sprite with 4-texel borders: each corner its own colour, dark edges and a
/// light middle with a dot, so that stretched and unstretched parts are told apart.
std::shared_ptr<engine::Sprite> FrameSprite() {
    auto texture = std::make_shared<engine::Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool left = x < 4;
            const bool right = x >= 12;
            const bool bottom = y < 4;
            const bool top = y >= 12;
            Color c(0.9f, 0.85f, 0.7f);  // middle
            if ((left || right) && (top || bottom)) {
                c = top ? (left ? Color(1, 0, 0) : Color(0, 1, 0))
                        : (left ? Color(0, 0, 1) : Color(1, 1, 0));
            } else if (left || right || top || bottom) {
                c = Color(0.2f, 0.2f, 0.3f);
            } else if (x == 8 && y == 8) {
                c = Color(0.5f, 0, 0.5f);
            }
            texture->SetPixel(x, y, c);
        }
    }
    auto sprite = engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f});
    sprite->border = {4, 4, 4, 4};
    return sprite;
}

TEST_F(GoldenTest, SlicedImageKeepsItsCornersAndStretchesItsMiddle) {
    Screen(96, 64);
    Box("back", 0, 0, 96, 64, Color(0.1f, 0.3f, 0.4f));
    auto sliced = Box("sliced", 8, 8, 60, 40, Color::White());
    sliced->SetSprite(FrameSprite());
    sliced->SetType(ImageType::Sliced);
    // A tinted one without its middle, beside it.
    auto hollow = Box("hollow", 72, 16, 20, 40, Color(1, 0.6f, 0.6f));
    hollow->SetSprite(FrameSprite());
    hollow->SetType(ImageType::Sliced);
    hollow->SetFillCenter(false);
    EXPECT_TRUE(Matches("sliced_image"));
}

TEST_F(GoldenTest, CanvasGroupAtHalfAlphaFadesEachGraphicOfIt) {
    Screen(96, 64);
    Box("back", 0, 0, 96, 64, Color::White());
    Box("stripe", 0, 24, 96, 16, Color(0, 0, 0));
    auto groupObject = Rect("group", 8, 8, 80, 48);
    groupObject->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Box("red", 0, 0, 48, 48, Color(1, 0, 0), groupObject.get());
    Box("blue", 32, 8, 48, 32, Color(0, 0, 1, 0.5f), groupObject.get());  // 0.25 in all
    EXPECT_TRUE(Matches("canvas_group_half_alpha"));
}

TEST_F(GoldenTest, WrappedAlignedTextWithACjkLine) {
    Screen(160, 120);
    Box("back", 0, 0, 160, 120, Color(0.95f, 0.95f, 0.9f));
    const auto text = [&](const std::string& name, float y, TextAnchor anchor, std::string s) {
        Box(name + "Box", 4, y, 152, 36, Color(0.8f, 0.85f, 0.95f));
        auto t = Rect(name, 4, y, 152, 36)->AddComponent<Text>();
        t->SetText(std::move(s));
        t->SetFontSize(13);
        t->SetColor(Color(0.1f, 0.1f, 0.2f));
        t->SetAlignment(anchor);
        return t;
    };
    text("left", 80, TextAnchor::UpperLeft, "Wrapped at the box, from the left edge");
    text("centre", 42, TextAnchor::MiddleCenter, "Centred in the middle of its box");
    // The update screen's texts: Chinese through the fallback font, at the right.
    text("cjk", 4, TextAnchor::LowerRight, "正在解压资源 (12/300)");
    EXPECT_TRUE(Matches("text_wrapped_aligned_cjk"));
}

TEST_F(GoldenTest, ScrollViewShowsOnlyTheContentInsideItsViewport) {
    Screen(96, 96);
    Box("back", 0, 0, 96, 96, Color(0.2f, 0.2f, 0.2f));
    // A 64 x 48 view whose content is a column of four 64 x 24 rows, scrolled by 30 pixels
    // and sideways by 10: rows are cut at the viewport's top, bottom and left edges.
    auto viewObject = Rect("view", 16, 24, 64, 48);
    viewObject->AddComponent<Image>()->SetColor(Color(0.3f, 0.3f, 0.5f));
    viewObject->AddComponent<RectMask>();
    auto view = viewObject->AddComponent<ScrollView>();
    auto content = Rect("content", 0, 0, 84, 96, viewObject.get());
    content->rectTransform()->SetPivot({0, 1});
    content->rectTransform()->SetAnchoredPosition({-10, 48 + 30});
    view->SetContent(
        std::static_pointer_cast<engine::RectTransform>(content->transform().shared_from_this()));
    const Color rows[] = {Color(1, 0.3f, 0.3f), Color(0.3f, 1, 0.3f), Color(0.3f, 0.3f, 1),
                          Color(1, 1, 0.3f)};
    for (int i = 0; i < 4; ++i) {
        Box("row" + std::to_string(i), 4, 96 - 24.0f * static_cast<float>(i + 1) + 2, 60, 20,
            rows[i], content.get());
    }
    EXPECT_TRUE(Matches("scroll_view_clipped"));
}

}  // namespace
}  // namespace vantrel::engine::ui::testing
