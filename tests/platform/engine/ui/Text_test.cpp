// The text component: its mesh from the generator, the font atlas as its texture, rebuilds
// on changes and on atlas growth, scaling, cloning, and misuse from scripts.
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Utf8.h"
#include "platform/engine/ui/FontLibrary.h"
#include "support/TestEngine.h"

namespace vantrel::engine::ui {
namespace {

using engine::Engine;
using engine::SceneObject;

// Gives each test the engine fixture, on which text components are built through one helper. A
// mesh exists only after a frame has run, so tests call RunFrame before they read vertices or
// rebuild counts.
class TextTest : public test::TestEngine {
  protected:
    // Returns just the component; tests reach its object through sceneObject() or rectTransform().
    // The default 300 by 100 box has room for the short strings used here, so no glyph is cut off
    // unless a test asks for it.
    static std::shared_ptr<Text> Make(const std::string& s, engine::Vector2 size = {300, 100}) {
        auto o = SceneObject::CreateUI("t");
        o->rectTransform()->SetSizeDelta(size);
        auto t = o->AddComponent<Text>(s);
        return t;
    }
};

TEST_F(TextTest, MeshHasOneQuadPerDrawnGlyphInsideTheRectangle) {
    auto text = Make("ab <b>c</b>\n\xE6\x9B\xB4\xE6\x96\xB0");  // "ab c" and two Chinese characters
    text->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Engine::Instance().RunFrame();
    const UIMesh& mesh = text->mesh();
    // Only a, b, c and the two Chinese characters get quads: the space, the tags and the line
    // break add none. That makes 20 vertices and 30 indices.
    ASSERT_EQ(mesh.vertices.size(), 5U * 4U);
    EXPECT_EQ(mesh.indices.size(), 5U * 6U);
    EXPECT_EQ(text->mainTexture(), FontLibrary::Default()->texture());
    const engine::Rect r = text->rectTransform()->rect();
    for (const UIVertex& v : mesh.vertices) {
        EXPECT_GE(v.position.x, r.xMin());
        EXPECT_LE(v.position.y, r.yMax());
        EXPECT_GE(v.uv0.x, 0.0f);
        EXPECT_LE(v.uv0.y, 1.0f);
        EXPECT_EQ(v.color, (engine::Color32{255, 0, 0, 255}));
    }
    // Upper left by default: the first glyph starts near the left edge, below the top.
    EXPECT_LT(mesh.vertices[0].position.x - r.xMin(), 4.0f);
    EXPECT_GT(r.yMax() - mesh.vertices[1].position.y, 2.0f);
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 2);
}

TEST_F(TextTest, EveryFieldChangeRebuildsOnceAndEqualValuesDoNot) {
    auto text = Make("x");
    Engine::Instance().RunFrame();
    // Read after the first frame, so the initial build is already included and each change below
    // adds exactly one.
    int count = text->rebuildCount();
    // The changes pile up on the same component in this order. Each value must differ from what
    // the text holds at that point, or its step would cause no rebuild and the count would fall
    // behind.
    const std::vector<std::function<void()>> changes = {
        [&] { text->SetFontSize(30); },
        [&] { text->SetFontStyle(FontStyle::Italic); },
        [&] { text->SetLineSpacing(2.0f); },
        [&] { text->SetSupportRichText(false); },
        [&] { text->SetAlignment(TextAnchor::LowerRight); },
        [&] { text->SetHorizontalOverflow(HorizontalWrapMode::Overflow); },
        [&] { text->SetVerticalOverflow(VerticalWrapMode::Overflow); },
        [&] { text->SetResizeTextForBestFit(true); },
        [&] { text->SetResizeTextMinSize(5); },
        [&] { text->SetResizeTextMaxSize(50); },
        [&] { text->SetFont(FontLibrary::Get(FontLibrary::kCjkFont)); },
    };
    // Both calls come before a single frame and may cost one rebuild together. The second frame,
    // with nothing changed, shows that the rebuild left no further one pending. After all eleven
    // entries the count is eleven higher.
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        changes[i]();  // the same value again changes nothing more
        Engine::Instance().RunFrame();
        EXPECT_EQ(text->rebuildCount(), ++count) << i;
        Engine::Instance().RunFrame();
        EXPECT_EQ(text->rebuildCount(), count) << i;
    }
    // The loop ended on the CJK font, so falling back to the default here is a real change.
    text->SetFont(nullptr);
    EXPECT_EQ(text->font(), FontLibrary::Default());
}

TEST_F(TextTest, AtlasGrowthRebuildsTheOtherTextsOfTheFont) {
    auto first = Make("Ag");
    Engine::Instance().RunFrame();
    const int before = first->rebuildCount();
    // Taken before the texture grows, as the baseline for comparing texel positions. For example,
    // u 0.25 at width 256 and u 0.125 at width 512 both mean texel 64, so u times width must stay
    // the same.
    const float oldU = first->mesh().vertices[0].uv0.x;
    const int oldWidth = first->mainTexture()->width();

    // Enough large, distinct glyphs to outgrow the texture.
    std::string many;
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c) {
        engine::AppendUtf8(many, c);
    }
    // Sized so that all 400 glyphs fit at font size 48: about 41 per row, so some ten rows. A
    // smaller box could hide glyphs and ask less of the texture.
    auto big = Make(many, {2000, 4000});
    big->SetFontSize(48);
    Engine::Instance().RunFrame();
    const int newWidth = first->mainTexture()->width();
    // Stops the test if the texture did not grow, since the checks after it would then prove
    // nothing.
    ASSERT_GT(newWidth, oldWidth);
    EXPECT_GT(first->rebuildCount(), before);
    // The glyph kept its texels; its coordinates follow the new size.
    EXPECT_FLOAT_EQ(first->mesh().vertices[0].uv0.x * static_cast<float>(newWidth),
                    oldU * static_cast<float>(oldWidth));

    // A destroyed text is forgotten, not touched.
    first->sceneObject().Destroy();
    std::string more;
    // This range starts after the first one ends at 0x4F8F, so the font has to supply 400 new
    // glyphs while the destroyed text is still held by its pointer here.
    for (char32_t c = 0x5000; c < 0x5000 + 400; ++c) {
        engine::AppendUtf8(more, c);
    }
    big->SetText(more);
    Engine::Instance().RunFrame();
    EXPECT_EQ(big->cachedTextGenerator().visibleCharacterCount(), 400);
}

TEST_F(TextTest, ScaledObjectsRasterizeLargerAtTheSameLocalSize) {
    auto plain = Make("H");
    auto scaled = Make("H");
    scaled->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    Engine::Instance().RunFrame();
    // In each quad vertex 0 is the lower left corner and vertex 1 the upper left, so their
    // difference is the height, in local units here and in texture coordinates below.
    const auto height = [](const Text& t) {
        return t.mesh().vertices[1].position.y - t.mesh().vertices[0].position.y;
    };
    const auto texels = [](const Text& t) {
        return (t.mesh().vertices[1].uv0.y - t.mesh().vertices[0].uv0.y) *
               static_cast<float>(t.mainTexture()->height());
    };
    EXPECT_NEAR(height(*scaled), height(*plain), 1.0f);
    // At scale 2 the glyph takes twice the texels while its quad keeps its local size, so it stays
    // sharp on screen.
    EXPECT_NEAR(texels(*scaled), texels(*plain) * 2.0f, 2.0f);
    EXPECT_FLOAT_EQ(scaled->pixelsPerUnit(), 2.0f);
    scaled->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    // A zero scale reports 0.25 instead of 0, and the new value is there without running a frame.
    EXPECT_FLOAT_EQ(scaled->pixelsPerUnit(), 0.25f);
}

TEST_F(TextTest, ClonesKeepTheFieldsAndOddObjectsDoNotBreakIt) {
    auto text = Make("<b>clone</b> me");
    text->SetFontSize(22);
    text->SetAlignment(TextAnchor::MiddleCenter);
    // Cloned before any frame has run, so the fields must come from the component itself and not
    // from a built mesh.
    auto copy = text->sceneObject().Clone()->GetComponent<Text>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), text->text());
    EXPECT_EQ(copy->fontSize(), 22);
    EXPECT_EQ(copy->alignment(), TextAnchor::MiddleCenter);

    // On an object without a rectangle, and with a zero-sized one: an empty box, no crash.
    auto loose = SceneObject::Create("plain")->AddComponent<Text>("no rect");
    auto tiny = Make("tiny", {0, 0});
    Engine::Instance().RunFrame();
    EXPECT_TRUE(tiny->mesh().vertices.empty());
    // Preferred sizes measure the text itself, so they work without a rectangle to lay it out in.
    EXPECT_GE(loose->preferredWidth(), 10.0f);
    EXPECT_GT(text->preferredHeight(), 10.0f);

    // A detached component answers with defaults.
    Text detached("x");
    EXPECT_FLOAT_EQ(detached.pixelsPerUnit(), 1.0f);
    EXPECT_GT(detached.preferredWidth(), 0.0f);
}

}  // namespace
}  // namespace vantrel::engine::ui
