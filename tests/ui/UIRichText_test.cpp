// Rich text widget: the quads it emits for each effect (outline copies, gradients, hidden
// characters, depth rules), the plain paths, truncation and the shared character table.
#include "ui/UIRichText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "support/TestHost.h"

namespace vantrel::ui {
namespace {

using engine::Engine;
using engine::SceneObject;

class UIRichTextTest : public test::TestHost {
  protected:
    template <class T = UIRichText>
    static std::shared_ptr<T> Make(const std::string& markup, engine::Vector2 size = {400, 200}) {
        auto o = SceneObject::CreateUI("rich");
        o->rectTransform()->SetSizeDelta(size);
        auto t = o->AddComponent<T>(markup);
        Engine::Instance().RunFrame();
        return t;
    }
    static std::size_t Quads(const engine::ui::Graphic& g) { return g.mesh().vertices.size() / 4; }
    static const engine::ui::UIVertex& Vertex(const engine::ui::Graphic& g, std::size_t quad,
                                              std::size_t i) {
        return g.mesh().vertices[quad * 4 + i];
    }
};

TEST_F(UIRichTextTest, PlainTextDrawsLikeTheTextComponent) {
    for (const char* markup : {"plain words", "a <foo>tag</foo>", "Hello <b>x</b>!"}) {
        auto rich = Make(markup);
        auto plain = Make<engine::ui::Text>(markup);
        ASSERT_EQ(rich->mesh().vertices.size(), plain->mesh().vertices.size()) << markup;
        for (std::size_t i = 0; i < rich->mesh().vertices.size(); ++i) {
            EXPECT_EQ(rich->mesh().vertices[i].position, plain->mesh().vertices[i].position);
        }
    }
}

TEST_F(UIRichTextTest, OutlineCopiesComeBeforeTheirGlyphs) {
    auto rich = Make("Gold <outline=2,3,#000000>100</outline>!");
    EXPECT_EQ(rich->parsedText(), "Gold 100!");
    // Three digits with 16 black copies each, then the eight glyphs (not the space) once.
    ASSERT_EQ(Quads(*rich), 3u * 16u + 8u);
    // Quads 0 to 47 are the copies, 3 digits times 16, so quad 48 is the first real glyph.
    for (std::size_t q = 0; q < 48; ++q) {
        EXPECT_EQ(Vertex(*rich, q, 0).color, (engine::Color32{0, 0, 0, 255}));
    }
    const auto& glyphs = rich->cachedTextGenerator().vertices();
    EXPECT_EQ(Vertex(*rich, 48, 0).position, glyphs[0].position);  // "G" after the copies
}

TEST_F(UIRichTextTest, AnOutlineWithoutPrecisionHasFourCopies) {
    auto rich = Make("<outline=2,0,#ff0000>a</outline>");
    ASSERT_EQ(Quads(*rich), 5u);
    const engine::Vector3 glyph = rich->cachedTextGenerator().vertices()[0].position;
    // The order is part of the expectation: left, right, down, up, each 2 units from the glyph,
    // which follows as the fifth quad.
    const engine::Vector3 offsets[] = {{-2, 0, 0}, {2, 0, 0}, {0, -2, 0}, {0, 2, 0}};
    for (std::size_t q = 0; q < 4; ++q) {
        EXPECT_EQ(Vertex(*rich, q, 0).position, glyph + offsets[q]);
        EXPECT_EQ(Vertex(*rich, q, 0).color, (engine::Color32{255, 0, 0, 255}));
    }
}

TEST_F(UIRichTextTest, GradientsRunFromTopToBottomOfEachLine) {
    auto top = Make("<gradient=#ffffff,#000000>ab\ncd</gradient>");
    const auto& gen = top->cachedTextGenerator();
    ASSERT_EQ(gen.lineCount(), 2);
    // Top level: the four plain glyphs, then the four gradient glyphs over them.
    ASSERT_EQ(Quads(*top), 8u);
    for (std::size_t q : {4u, 5u, 6u, 7u}) {
        const engine::ui::TextLine& line = gen.lines()[q < 6 ? 0 : 1];
        for (std::size_t i = 0; i < 4; ++i) {
            const engine::ui::UIVertex& v = Vertex(*top, q, i);
            const float t = (line.topY - v.position.y) / line.height;
            EXPECT_NEAR(v.color.r, 255.0f * (1.0f - std::clamp(t, 0.0f, 1.0f)), 1.0f);
        }
    }
    auto nested = Make("<text><gradient=#ffffff,#000000>ab</gradient></text>");
    EXPECT_EQ(Quads(*nested), 2u);  // depth 1: the gradient alone draws its characters
}

TEST_F(UIRichTextTest, TheWidgetsAlphaScalesOutlinesAndGradients) {
    auto o = SceneObject::CreateUI("rich");
    o->rectTransform()->SetSizeDelta({400, 200});
    auto rich = o->AddComponent<UIRichText>(
        "<outline=1,0,#00ff00>a</outline><text><gradient=#ffffff,#ffffff00>b</gradient></text>");
    rich->SetColor({1, 1, 1, 0.5f});
    Engine::Instance().RunFrame();
    // Four copies of "a", its glyph, then the nested "b" as quad 5.
    ASSERT_EQ(Quads(*rich), 4u + 1u + 1u);
    // Half of 255 is 127.5, which must round up to 128.
    EXPECT_EQ(Vertex(*rich, 0, 0).color.a, 128);
    EXPECT_EQ(Vertex(*rich, 5, 0).color.a, 128);
}

TEST_F(UIRichTextTest, HiddenAndTruncatedCharacters) {
    // Characters inside the image tag keep their quads but get alpha 0, so later quad indexes
    // don't shift.
    auto image = Make("<image>ab</image>c");
    ASSERT_EQ(Quads(*image), 3u);
    EXPECT_EQ(Vertex(*image, 0, 0).color.a, 0);
    EXPECT_EQ(Vertex(*image, 1, 2).color.a, 0);
    EXPECT_EQ(Vertex(*image, 2, 0).color.a, 255);
    // The index counts parsed characters, so 2 is "c". These reads come before the next widget is
    // built, because all widgets share the table.
    EXPECT_FALSE(UIRichText::chars()[0].visible);
    EXPECT_TRUE(UIRichText::chars()[2].visible);

    // A box of one line: the second line is truncated, gets no quads and is not visible.
    auto cut = Make("<shadow>first\nsecond</shadow>", {400, 20});
    const int shown = cut->cachedTextGenerator().visibleCharacterCount();
    ASSERT_EQ(shown, 6);  // "first" and the line break
    EXPECT_EQ(Quads(*cut), 5u);
    // "first", the line break and "second" make 12 characters, so 11 is the final "d".
    EXPECT_FALSE(UIRichText::chars()[11].visible);
}

TEST_F(UIRichTextTest, ErrorsAndOpenTagsDrawPlainly) {
    // Closing outline while text is still open is a nesting error, which replaces the whole text.
    auto wrong = Make("<outline=1,0,#000>a<text>b</outline></text>");
    EXPECT_EQ(wrong->parsedText(), "[Rich text error]");
    EXPECT_EQ(wrong->effects().size(), 1u);
    EXPECT_EQ(Quads(*wrong), 15u);  // the error text's glyphs, its two spaces draw nothing
    // A tag that is never closed is removed from the text without taking effect: three quads,
    // where a closed outline would give 15.
    auto open = Make("<outline=1,0,#000>abc");
    EXPECT_EQ(open->parsedText(), "abc");
    EXPECT_EQ(Quads(*open), 3u);
}

TEST_F(UIRichTextTest, TheSharedTableGrowsBy32AndNeverShrinks) {
    UIRichText::chars().assign(32, {});
    Make("<text>" + std::string(33, 'x') + "</text>");
    EXPECT_EQ(UIRichText::chars().size(), 64u);
    auto marked = Make("<shadow>ab</shadow><underline><click>c</click></underline>");
    EXPECT_EQ(UIRichText::chars().size(), 64u);
    EXPECT_EQ(UIRichText::chars()[0].shadowDeep, 0);
    EXPECT_EQ(UIRichText::chars()[2].clickDeep, 1);
    // Enormous markup keeps the table within what the generator can lay out.
    Make("<text>" + std::string(100000, 'x') + "</text>");
    EXPECT_LE(UIRichText::chars().size(),
              static_cast<std::size_t>(engine::ui::TextGenerator::kMaxCharacters + 32));
}

TEST_F(UIRichTextTest, OutlinePrecisionIsBounded) {
    // Precision p gives 4 * (p + 1) copies: 4 for 0 and 16 for 3. The huge value is cut to 64,
    // giving 260 copies plus the glyph.
    auto rich = Make("<outline=1,2000000000,#000>a</outline>");
    EXPECT_EQ(Quads(*rich), 4u * 65u + 1u);
}

// New glyphs that grow the font's atlas change the texture coordinates of every glyph placed
// before: rich texts must rebuild then, as plain texts do.
TEST_F(UIRichTextTest, TextsRebuildWhenTheAtlasChanges) {
    const std::string markups[] = {"<outline=2,1,#000000>Gold 100</outline>",
                                   "<text><shadow>Shadow</shadow> words</text>", "Plain words"};
    auto make = [&](const std::string& markup, int size, bool rich) {
        auto o = SceneObject::CreateUI("text");
        o->rectTransform()->SetSizeDelta({900, 200});
        std::shared_ptr<engine::ui::Text> t;
        if (rich) {
            t = o->AddComponent<UIRichText>(markup);
        } else {
            t = o->AddComponent<engine::ui::Text>(markup);
        }
        t->SetFontSize(size);
        return t;
    };
    std::vector<std::shared_ptr<engine::ui::Text>> early;
    for (const std::string& m : markups) {
        early.push_back(make(m, 60, &m != &markups[2]));
    }
    Engine::Instance().RunFrame();
    // A later text with 55 glyphs none of the others uses; larger sizes until the atlas moves.
    const engine::ui::Font& font = *early[0]->font();
    const int generation = font.atlas().generation();
    const std::string late =
        "\u0391\u0392\u0393\u0394\u0395\u0396\u0397\u0398\u0399"
        "\u039a\u039b\u039c\u039d\u039e\u039f\u03a0\u03a1\u03a3"
        "\u03a4\u03a5\u03a6\u03a7\u03a8\u03a9\u0410\u0411\u0412"
        "\u0413\u0414\u0415\u0416\u0417\u0418\u0419\u041a\u041b"
        "\u041c\u041d\u041e\u041f\u0420\u0421\u0422\u0423\u0424"
        "\u0425\u0426\u0427\u0428\u0429\u042a\u042b\u042c\u042d"
        "\u042e";
    for (int size = 60; size < 120 && font.atlas().generation() == generation; ++size) {
        make(late, size, false);
        Engine::Instance().RunFrame();
    }
    ASSERT_NE(font.atlas().generation(), generation);
    // Each early text draws what a text made now draws.
    for (std::size_t i = 0; i < early.size(); ++i) {
        SCOPED_TRACE(markups[i]);
        auto fresh = make(markups[i], 60, i != 2);
        Engine::Instance().RunFrame();
        const auto& was = early[i]->mesh().vertices;
        const auto& now = fresh->mesh().vertices;
        ASSERT_EQ(was.size(), now.size());
        for (std::size_t v = 0; v < was.size(); ++v) {
            EXPECT_EQ(was[v].uv0, now[v].uv0) << "vertex " << v;
        }
    }
}

// Text records only group characters: however many cover a character, it is drawn once.
TEST_F(UIRichTextTest, NestedTextTagsDrawEachGlyphOnce) {
    const std::string body(100, 'x');
    std::string markup;
    for (int i = 0; i < 300; ++i) {
        markup += "<text>";
    }
    markup += body;
    for (int i = 0; i < 300; ++i) {
        markup += "</text>";
    }
    auto nested = Make(markup, {4000, 200});
    EXPECT_EQ(nested->parsedText(), body);
    EXPECT_EQ(Quads(*nested), 100U);
    // Nested gradients under the text tags still draw only the gradient over the glyphs.
    auto mixed = Make("<text><text><gradient=#ffffff,#000000>ab</gradient></text></text>c");
    EXPECT_EQ(Quads(*mixed), 3U);
}

TEST_F(UIRichTextTest, EffectsStopAtTheQuadBoundAndGlyphsStay) {
    engine::LogCapture log;
    // 300 characters with 260 copies each would add 78,000 quads.
    auto rich = Make("<outline=1,64,#000>" + std::string(300, 'x') + "</outline>", {20000, 200});
    ASSERT_EQ(rich->cachedTextGenerator().visibleCharacterCount(), 300);
    const std::size_t outlined = UIRichText::kMaxEffectQuads / 260;
    ASSERT_EQ(Quads(*rich), outlined * 260 + 300);
    for (std::size_t q = outlined * 260; q < Quads(*rich); ++q) {
        EXPECT_EQ(Vertex(*rich, q, 0).color, (engine::Color32{255, 255, 255, 255}));
    }
    const auto lines = log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "[error] UIRichText: a text whose effects need more than 65536 quads "
                         "is shown cut"),
              1);
    log.Clear();
    auto small = Make("<outline=1,64,#000>xx</outline>");
    EXPECT_EQ(Quads(*small), 2U * 261U);
    EXPECT_TRUE(log.lines().empty());
}

// A text drawn plainly (markup without a readable first tag) leaves the display string and
// the table describing itself, not the rich text rebuilt before it; long texts are logged.
TEST_F(UIRichTextTest, PlainRebuildsDescribeThemselves) {
    auto rich = Make("<text><shadow>ab</shadow></text>cd");
    EXPECT_EQ(UIRichText::chars()[0].shadowDeep, 1);
    rich->SetText("ab\ncd plain");
    Engine::Instance().RunFrame();
    EXPECT_EQ(rich->parsedText(), "ab\ncd plain");
    EXPECT_TRUE(rich->effects().empty());
    EXPECT_EQ(UIRichText::chars()[0].shadowDeep, 0);
    EXPECT_TRUE(UIRichText::chars()[0].visible);
    EXPECT_EQ(UIRichText::chars()[3].line, 1);

    // A one-line box: the second line is not visible in the table.
    auto cut = Make("first\nsecond", {400, 20});
    EXPECT_TRUE(UIRichText::chars()[4].visible);
    EXPECT_FALSE(UIRichText::chars()[7].visible);

    for (const std::string& markup :
         {"<text>" + std::string(16001, 'x') + "</text>", std::string(16001, 'y')}) {
        engine::LogCapture log;
        Make(markup, {100, 100});
        EXPECT_TRUE(log.Has("[error] Text: a text longer than 16000 characters is shown cut"))
            << markup.substr(0, 8);
    }
}

}  // namespace
}  // namespace vantrel::ui
