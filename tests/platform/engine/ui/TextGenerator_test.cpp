// The text generator on the real fonts: one quad per UTF-16 unit, tags, line breaking in
// Latin and Chinese, the nine alignments, truncation, best fit, preferred sizes, the glyph
// atlas, and bounded results for malformed or enormous input.
#include "platform/engine/ui/TextGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/ui/FontLibrary.h"
#include "platform/engine/ui/GlyphAtlas.h"

namespace vantrel::engine::ui {
namespace {

TextSettings Box(float w, float h, int size = 20) {
    TextSettings s;
    s.extents = {w, h};
    s.pivot = {0.0f, 0.0f};
    s.fontSize = size;
    return s;
}

// True when character k's quad covers some area.
bool Drawn(const TextGenerator& g, int k) {
    const auto& v = g.vertices();
    const auto i = static_cast<std::size_t>(k) * 4;
    return v[i + 2].position.x > v[i].position.x && v[i + 2].position.y > v[i].position.y;
}

float QuadHeight(const TextGenerator& g, int k) {
    const auto& v = g.vertices();
    const auto i = static_cast<std::size_t>(k) * 4;
    return v[i + 2].position.y - v[i].position.y;
}

// The text of each line, as lists of UTF-8 characters from the start indices.
std::vector<std::string> LineTexts(const TextGenerator& g, const std::string& ascii) {
    std::vector<std::string> out;
    for (std::size_t n = 0; n < g.lines().size(); ++n) {
        const auto begin = static_cast<std::size_t>(g.lines()[n].startCharIndex);
        const auto end = n + 1 < g.lines().size()
                             ? static_cast<std::size_t>(g.lines()[n + 1].startCharIndex)
                             : static_cast<std::size_t>(g.visibleCharacterCount());
        out.push_back(ascii.substr(begin, end - begin));
    }
    return out;
}

TEST(TextGeneratorTest, EveryUtf16UnitHasACharacterAndAQuad) {
    TextGenerator g;
    // 'a', tag (3), 'b', tag (4), space, U+1F600 (two units), U+4E2D.
    const std::string text = "a<b>b</b> \xF0\x9F\x98\x80\xE4\xB8\xAD";
    ASSERT_TRUE(g.Populate(text, Box(400, 100)));
    EXPECT_EQ(g.characterCount(), 13);
    EXPECT_EQ(g.visibleCharacterCount(), 13);
    EXPECT_EQ(g.vertices().size(), 13U * 4U);
    EXPECT_TRUE(Drawn(g, 0));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(Drawn(g, k)) << k;
        EXPECT_EQ(g.characters()[static_cast<std::size_t>(k)].width, 0.0f) << k;
    }
    EXPECT_TRUE(Drawn(g, 4));
    EXPECT_FALSE(Drawn(g, 9));   // space
    EXPECT_FALSE(Drawn(g, 11));  // second unit of the pair
    EXPECT_TRUE(Drawn(g, 12)) << "CJK falls back to the second font";
    // Cursors move right along the line.
    for (int k = 1; k < 13; ++k) {
        EXPECT_GE(g.characters()[static_cast<std::size_t>(k)].cursor.x,
                  g.characters()[static_cast<std::size_t>(k - 1)].cursor.x);
    }
}

TEST(TextGeneratorTest, TagsChangeStyleAndBadTagsShowAsWritten) {
    struct Case {
        std::string markup;
        int probe;        // a character inside the tag's range
        bool tagApplies;  // false: the '<' is drawn as a character
    };
    const std::vector<Case> cases = {
        {"<b>x</b>", 3, true},
        {"<i>x</i>", 3, true},
        {"<size=40>x</size>", 9, true},
        {"<color=#ff000080>x</color>", 17, true},
        {"<color=red>x</color>", 11, true},
        {"<color=\"blue\">x</color>", 14, true},
        {"<size=abc>x", 10, false},
        {"<color=#12>x", 12, false},
        {"<u>x</u>", 3, false},
        {"</b>x", 4, false},
        {"<b x", 3, false},
        {"<size=", 0, false},
    };
    for (const Case& c : cases) {
        TextGenerator g;
        g.Populate(c.markup, Box(600, 100));
        ASSERT_EQ(g.characterCount(), static_cast<int>(c.markup.size())) << c.markup;
        EXPECT_EQ(Drawn(g, 0), !c.tagApplies) << c.markup;
    }
    TextGenerator plain;
    TextGenerator sized;
    TextGenerator colored;
    plain.Populate("x", Box(600, 100));
    sized.Populate("<size=40>x</size>", Box(600, 100));
    EXPECT_GT(QuadHeight(sized, 9), QuadHeight(plain, 0) * 1.5f);
    TextSettings half = Box(600, 100);
    half.color = {1.0f, 1.0f, 1.0f, 0.5f};
    colored.Populate("<color=#ff000080>x</color>y", half);
    // The tag's colour, its alpha scaled by the text's own alpha; after the tag, the text's.
    EXPECT_EQ(colored.vertices()[17 * 4].color, (engine::Color32{255, 0, 0, 64}));
    EXPECT_EQ(colored.vertices()[26 * 4].color, (engine::Color32{255, 255, 255, 128}));

    TextSettings off = Box(600, 100);
    off.richText = false;
    TextGenerator literal;
    literal.Populate("<b>x</b>", off);
    EXPECT_TRUE(Drawn(literal, 0));
}

TEST(TextGeneratorTest, BoldAndItalicDrawOtherGlyphsThanNormal) {
    for (const std::string text : {"H", "\xE4\xB8\xAD"}) {  // a real style face, a synthesized one
        TextGenerator normal;
        normal.Populate(text, Box(200, 100, 30));
        const float normalWidth = normal.vertices()[2].position.x - normal.vertices()[0].position.x;
        TextGenerator bold;
        TextGenerator italic;
        bold.Populate("<b>" + text + "</b>", Box(200, 100, 30));
        italic.Populate("<i>" + text + "</i>", Box(200, 100, 30));
        const float boldWidth =
            bold.vertices()[3 * 4 + 2].position.x - bold.vertices()[3 * 4].position.x;
        const float italicWidth =
            italic.vertices()[3 * 4 + 2].position.x - italic.vertices()[3 * 4].position.x;
        EXPECT_GT(boldWidth, normalWidth) << text;
        EXPECT_GT(italicWidth, normalWidth) << text;
    }
}

TEST(TextGeneratorTest, WrapsAtSpacesAroundCjkAndInsideLongWords) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // At 20 px DejaVu Sans, "aaaa" is about 49 px wide and a CJK character 20 px.
    const std::vector<Case> cases = {
        {"aaaa aaaa", 70, {"aaaa ", "aaaa"}}, {"aaaa   aaaa", 70, {"aaaa   ", "aaaa"}},
        {"aaaaaaaa", 70, {"aaaaa", "aaa"}},   {"a\n\nb", 200, {"a\n", "\n", "b"}},
        {"aaaa\n", 200, {"aaaa\n", ""}},      {"aa <b>aaaa</b>", 60, {"aa ", "<b>aaaa</b>"}},
    };
    for (const Case& c : cases) {
        TextGenerator g;
        g.Populate(c.text, Box(c.width, 500));
        EXPECT_EQ(LineTexts(g, c.text), c.lines) << c.text;
    }
    // Six ideographs in a box for four; the comma may not start the second line.
    const std::string cjk =
        "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xEF\xBC\x8C\xE4\xBA\x94";
    TextGenerator g;
    g.Populate(cjk, Box(85, 500));
    ASSERT_EQ(g.lineCount(), 2);
    EXPECT_EQ(g.lines()[1].startCharIndex, 3);

    TextSettings overflow = Box(70, 500);
    overflow.horizontalOverflow = HorizontalWrapMode::Overflow;
    g.Populate("aaaa aaaa", overflow);
    EXPECT_EQ(g.lineCount(), 1);
}

TEST(TextGeneratorTest, NineAlignmentsPlaceTheBlockInTheBox) {
    const float w = 300;
    const float h = 200;
    for (int a = 0; a < 9; ++a) {
        TextSettings s = Box(w, h);
        s.alignment = static_cast<TextAnchor>(a);
        s.pivot = {0.5f, 0.5f};  // output relative to the centre of the box
        TextGenerator g;
        g.Populate("ab\nabcdef ", s);  // the trailing space does not count
        const engine::Rect b = g.bounds();
        const float fx = static_cast<float>(a % 3) / 2.0f;
        const float fy = static_cast<float>(a / 3) / 2.0f;
        EXPECT_NEAR(b.xMin() - (-w / 2), (w - b.width) * fx, 1.0f) << a;
        EXPECT_NEAR(h / 2 - b.yMax(), (h - b.height) * fy, 1.0f) << a;
        // The short line is aligned on its own within the block.
        const float shortWidth = g.characters()[2].cursor.x - g.characters()[0].cursor.x;
        EXPECT_NEAR(g.characters()[0].cursor.x - b.xMin(), (b.width - shortWidth) * fx, 1.0f) << a;
    }
}

TEST(TextGeneratorTest, TruncationKeepsWholeLinesAndLineSpacingSpreadsThem) {
    TextGenerator g;
    TextSettings s = Box(200, 50);
    g.Populate("one\ntwo\nthree", s);
    ASSERT_EQ(g.lineCount(), 2);  // 23 px lines: two fit in 50
    EXPECT_EQ(g.visibleCharacterCount(), 8);
    EXPECT_EQ(g.characterCount(), 13);
    EXPECT_EQ(g.vertices().size(), 8U * 4U);

    s.verticalOverflow = VerticalWrapMode::Overflow;
    g.Populate("one\ntwo\nthree", s);
    EXPECT_EQ(g.lineCount(), 3);
    const float single = g.lines()[0].topY - g.lines()[1].topY;
    s.lineSpacing = 2.0f;
    g.Populate("one\ntwo\nthree", s);
    EXPECT_FLOAT_EQ(g.lines()[0].topY - g.lines()[1].topY, 2.0f * single);

    s = Box(200, 10);  // not even one line fits
    g.Populate("one", s);
    EXPECT_EQ(g.lineCount(), 0);
    EXPECT_EQ(g.visibleCharacterCount(), 0);
    EXPECT_TRUE(g.vertices().empty());
}

TEST(TextGeneratorTest, BestFitPicksTheLargestSizeThatFits) {
    TextSettings s = Box(200, 30);
    s.bestFit = true;
    s.bestFitMinSize = 8;
    s.bestFitMaxSize = 60;
    TextGenerator g;
    g.Populate("fit", s);
    const int chosen = g.fontSizeUsed();
    EXPECT_GT(chosen, 14);
    EXPECT_LT(chosen, 30);
    EXPECT_LE(g.bounds().height, 30.5f);
    TextSettings bigger = s;
    bigger.fontSize = chosen + 1;
    bigger.bestFit = false;
    bigger.verticalOverflow = VerticalWrapMode::Overflow;
    g.Populate("fit", bigger);
    EXPECT_GT(g.bounds().height, 30.5f);

    s.extents = {10, 2};  // nothing fits: the smallest size
    g.Populate("fit", s);
    EXPECT_EQ(g.fontSizeUsed(), 8);
}

TEST(TextGeneratorTest, PreferredSizesAndEmptyText) {
    TextGenerator g;
    const TextSettings s = Box(60, 100);
    const float one = g.PreferredWidth("aaaa", s);
    EXPECT_GT(g.PreferredWidth("aaaa aaaa", s), one * 2 + 3.0f);
    EXPECT_EQ(g.PreferredWidth("aaaa   ", s), one) << "trailing spaces take no room";
    EXPECT_GT(g.PreferredHeight("aaaa aaaa", s), g.PreferredHeight("aaaa", s) * 1.9f);
    // Laid out at twice the scale, the preferred sizes stay in box pixels.
    TextSettings scaled = s;
    scaled.scaleFactor = 2.0f;
    EXPECT_NEAR(g.PreferredWidth("aaaa", scaled), one, 1.0f);

    g.Populate("", s);
    ASSERT_EQ(g.lineCount(), 1);  // an empty text still has a line for a caret
    EXPECT_EQ(g.lines()[0].startCharIndex, 0);
    EXPECT_GT(g.lines()[0].height, 20.0f);
    EXPECT_EQ(g.characterCount(), 0);
}

TEST(TextGeneratorTest, MalformedAndEnormousInputGivesBoundedOutput) {
    TextGenerator g;
    // Stray continuation bytes, a truncated sequence, an overlong form, a surrogate.
    const std::string bad = "a\x80\xE4\xB8z\xC0\xAF\xED\xA0\x80";
    g.Populate(bad, Box(400, 100));
    // a, U+FFFD, U+FFFD (the truncated sequence), z, then one U+FFFD for each byte of the
    // overlong form and of the surrogate, none of which can begin a valid sequence.
    EXPECT_EQ(g.characterCount(), 9);

    const std::string huge(1'000'000, 'w');
    EXPECT_FALSE(g.Populate(huge, Box(300, 100)));
    EXPECT_TRUE(g.cut());
    EXPECT_EQ(g.characterCount(), TextGenerator::kMaxCharacters);
    EXPECT_LE(g.vertices().size(), 4U * TextGenerator::kMaxCharacters);

    const std::string tags = [] {
        std::string t;
        for (int i = 0; i < 3000; ++i) {
            t += "<size=500><b><color=#ffffff>";
        }
        return t + "x";
    }();
    g.Populate(tags, Box(300, 100));
    EXPECT_EQ(g.characterCount(), TextGenerator::kMaxCharacters);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    TextSettings absurd = Box(nan, -5, 1'000'000);
    absurd.lineSpacing = -3.0f;
    absurd.scaleFactor = nan;
    absurd.bestFit = true;
    absurd.bestFitMinSize = 900;
    absurd.bestFitMaxSize = -1;
    absurd.pivot = {nan, nan};
    g.Populate("a b\nc", absurd);
    for (const UIVertex& v : g.vertices()) {
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    }
}

TEST(GlyphAtlasTest, GlyphsAreWhiteWithCoverageInAlphaAndSurviveGrowth) {
    GlyphAtlas atlas;
    const std::vector<std::uint8_t> coverage = {0, 128, 255, 0, 10, 20};  // 2 rows, pitch 3
    const auto slot = atlas.Add(2, 2, coverage, 3);
    ASSERT_TRUE(slot);
    const auto& tex = *atlas.texture();
    // Bitmap rows are top first, texel rows bottom first.
    EXPECT_EQ(tex.GetPixel(slot->x, slot->y + 1).a, 0.0f);
    EXPECT_NEAR(tex.GetPixel(slot->x + 1, slot->y + 1).a, 128.0f / 255.0f, 1e-3);
    EXPECT_NEAR(tex.GetPixel(slot->x + 1, slot->y).a, 10.0f / 255.0f, 1e-3);
    EXPECT_EQ(tex.GetPixel(slot->x + 1, slot->y).r, 1.0f);

    const int generation = atlas.generation();
    const std::vector<std::uint8_t> block(100 * 100, 255);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(atlas.Add(100, 100, block, 100));
    }
    EXPECT_GT(tex.width(), GlyphAtlas::kInitialSize);
    EXPECT_NE(atlas.generation(), generation);
    EXPECT_NEAR(tex.GetPixel(slot->x + 1, slot->y + 1).a, 128.0f / 255.0f, 1e-3);
    const engine::Rect uv = atlas.Uv(*slot);
    EXPECT_FLOAT_EQ(uv.width, 2.0f / static_cast<float>(tex.width()));

    EXPECT_FALSE(atlas.Add(GlyphAtlas::kMaxSize, 1, block, GlyphAtlas::kMaxSize));
    EXPECT_FALSE(atlas.Add(4, 4, coverage, 3)) << "too little data for the size";
}

TEST(FontLibraryTest, KnowsTheDefaultAndTheCjkFallback) {
    const auto font = FontLibrary::Default();
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->available());
    EXPECT_EQ(FontLibrary::Get("DejaVu Sans"), font);
    EXPECT_EQ(FontLibrary::Get("No Such Font"), nullptr);
    const Font::FaceChoice latin = font->Choose(U'A', false, false);
    const Font::FaceChoice han = font->Choose(U'\u4E2D', true, false);
    EXPECT_NE(latin.face, han.face);
    EXPECT_TRUE(han.syntheticBold) << "the CJK font has no bold face";
}

}  // namespace
}  // namespace vantrel::engine::ui
