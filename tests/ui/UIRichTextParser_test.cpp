// Rich text markup parser: display strings and effect records for markup tables, the
// parameter readers, and malformed or truncated markup.
#include "ui/UIRichTextParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::ui {
namespace {

using Tags = UIRichTextTags;

/// The widget's calling order: reset, parseEffect until false (copying each completed effect),
/// the display string, then close(true) when tags are still open.
struct Parsed {
    std::string display;
    std::vector<UIRichTextEffect> effects;
    bool error = false;
};

// The display string is taken before close(true) and the error flag after it. For "<text>abc" the
// stack still holds one tag, so the result pairs the display "abc" with error true, whereas a
// wrong closing tag yields the error text itself.
Parsed Parse(const std::string& markup) {
    UIRichTextParser parser;
    std::vector<UIRichTextEffect> stack;
    UIRichTextEffect eff;
    bool ret = false;
    Parsed out;
    parser.reset(markup);
    while (parser.parseEffect(stack, eff, ret)) {
        // parseEffect also returns true for an opening tag, with ret false. "<text>z</text>" takes
        // two true steps and only the second, at the closing tag, has a finished record. The same
        // eff is handed to each call, so it is copied here before the next step can change it.
        if (ret) {
            out.effects.push_back(eff);
        }
    }
    out.display = parser.toString();
    if (!stack.empty()) {
        parser.close(true);
    }
    out.error = parser.isError();
    return out;
}

// A half-open range [ia, ib) in UTF-16 units of the display string, not of the markup: in "Gold
// 100!" the digits are 5 to 8. deep counts the tags open around the effect, 0 for an outermost
// one.
struct Range {
    Tags tag;
    int ia;
    int ib;
    int deep;
};

// Effects are listed in the order their tags close, so an inner tag comes before the one around
// it.
struct Case {
    const char* markup;
    const char* display;
    std::vector<Range> effects;
    bool error;
};

TEST(UIRichTextParser, DisplayStringsAndEffects) {
    // An unknown tag is no error: it stays in the display string. A closing tag that doesn't match
    // the innermost open one, or that has none to match, replaces the display with the error text
    // and leaves no effects. A tag still open at the end sets the error but keeps the text.
    const std::vector<Case> cases = {
        {"plain text", "plain text", {}, false},
        {"Gold <outline=2,3,#000000>100</outline>!",
         "Gold 100!",
         {{Tags::Outline, 5, 8, 0}},
         false},
        {"<gradient=#ffff00,#ff8000><outline=1,0,#000000cc>Win</outline></gradient>",
         "Win",
         {{Tags::Outline, 0, 3, 1}, {Tags::Gradient, 0, 3, 0}},
         false},
        {"Get <color=#00ff00>50</color> gems", "Get <color=#00ff00>50</color> gems", {}, false},
        {"<text>A</text><foo>B", "A<foo>B", {{Tags::Text, 0, 1, 0}}, false},
        {"<outline=1,0,#000>a<text>b</outline></text>", "[Rich text error]", {}, true},
        {"</text>x", "[Rich text error]", {}, true},
        {"<text>abc", "abc", {}, true},
        {"bonus <text>x</text>", "bonus x", {{Tags::Text, 6, 7, 0}}, false},
        {"<image>ab</image>c", "abc", {{Tags::Image, 0, 2, 0}}, false},
        {"Hello <b>x</b>!", "Hello <b>x</b>!", {}, false},
        {"<text=abc>x</text>", "x", {{Tags::Text, 0, 1, 0}}, false},
        {"<text><outline=1,0,#000>x</outline></text>",
         "x",
         {{Tags::Outline, 0, 1, 1}, {Tags::Text, 0, 1, 0}},
         false},
        // Native tags count towards depth and keep their characters in the display string.
        {"<b><shadow>x</shadow></b>", "<b>x</b>", {{Tags::Shadow, 3, 4, 1}}, false},
        // A closing tag at the very end is read like any other.
        {"<b>x</b>", "<b>x</b>", {}, false},
        // Longest name wins; nothing is required after it ("bold" reads as b).
        {"<underline>u</underline><bold>", "u<bold>", {{Tags::Underline, 0, 1, 0}}, true},
        {"a < b", "a < b", {}, false},
        {"x <click", "x <click", {}, false},
        // UTF-16 positions: the emoji is two units.
        {"\xF0\x9F\x98\x80<click>\xE4\xB8\xAD</click>",
         "\xF0\x9F\x98\x80\xE4\xB8\xAD",
         {{Tags::Click, 2, 3, 0}},
         false},
    };
    for (const Case& c : cases) {
        // Adds the markup to failure messages, since the rows share the same expectations.
        SCOPED_TRACE(c.markup);
        const Parsed p = Parse(c.markup);
        EXPECT_EQ(p.display, c.display);
        EXPECT_EQ(p.error, c.error);
        // Has to be fatal, as the loop below indexes both lists by the expected size. A failure
        // here ends the test, so later rows don't run.
        ASSERT_EQ(p.effects.size(), c.effects.size());
        for (std::size_t k = 0; k < c.effects.size(); ++k) {
            EXPECT_EQ(p.effects[k].tag, c.effects[k].tag) << k;
            EXPECT_EQ(p.effects[k].ia, c.effects[k].ia) << k;
            EXPECT_EQ(p.effects[k].ib, c.effects[k].ib) << k;
            EXPECT_EQ(p.effects[k].deep, c.effects[k].deep) << k;
        }
    }
}

TEST(UIRichTextParser, NativePairsAroundHandledTagsAppearOnce) {
    const Parsed p = Parse("<color=#f00><b>a<text>x</text>c</b></color>!");
    EXPECT_EQ(p.display, "<color=#f00><b>axc</b></color>!");
    ASSERT_EQ(p.effects.size(), 1u);
    // "<color=#f00>" has 12 characters and "<b>" 3, so "a" is at 15 and "x" at 16. Both native
    // tags are open there, which makes the depth 2.
    EXPECT_EQ(p.effects[0].ia, 16);
    EXPECT_EQ(p.effects[0].ib, 17);
    EXPECT_EQ(p.effects[0].deep, 2);
}

TEST(UIRichTextParser, OutlineAndGradientParameters) {
    const Parsed outline = Parse("<outline=2,3,#000000cc>x</outline>");
    ASSERT_EQ(outline.effects.size(), 1u);
    EXPECT_FLOAT_EQ(outline.effects[0].size, 2.0f);
    EXPECT_EQ(outline.effects[0].precision, 3);
    // Eight digits carry alpha in the last pair, here cc.
    EXPECT_EQ(outline.effects[0].color, (engine::Color{0, 0, 0, 0xcc / 255.0f}));

    const Parsed gradient = Parse("<gradient=#f80,#ff880080>x</gradient>");
    ASSERT_EQ(gradient.effects.size(), 1u);
    // In the short form each digit is doubled: f80 reads as ff, 88, 00. Without alpha digits the
    // colour is opaque.
    EXPECT_EQ(gradient.effects[0].color, (engine::Color{1.0f, 0x88 / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(gradient.effects[0].color2, (engine::Color{1.0f, 0x88 / 255.0f, 0.0f, 128 / 255.0f}));

    // A colour without '#' is opaque black.
    const Parsed black = Parse("<gradient=red,blue>x</gradient>");
    ASSERT_EQ(black.effects.size(), 1u);
    EXPECT_EQ(black.effects[0].color, (engine::Color{0, 0, 0, 1}));
}

TEST(UIRichTextParser, TagWithoutParametersKeepsTheRecordsLastValues) {
    const Parsed p = Parse("<outline=4,2,#fff>a</outline><outline>b</outline>");
    ASSERT_EQ(p.effects.size(), 2u);
    // The second tag gives no parameters, so size 4, precision 2 and white carry over from the
    // first. Its range is its own: "b" is at 1 to 2 in "ab".
    EXPECT_FLOAT_EQ(p.effects[1].size, 4.0f);
    EXPECT_EQ(p.effects[1].precision, 2);
    EXPECT_EQ(p.effects[1].color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(p.effects[1].ia, 1);
    EXPECT_EQ(p.effects[1].ib, 2);
}

TEST(UIRichTextParser, ParameterReadersStayInsideTheMarkup) {
    struct Reader {
        const char* markup;
        int value;
    };
    // No sign, no digit check: other characters give meaningless values.
    for (const Reader r :
         {Reader{"12,", 12}, Reader{"7>", 7}, Reader{"", 0}, Reader{"1a,", 10 + ('a' - '0')}}) {
        UIRichTextParser parser;
        parser.reset(std::string(r.markup));
        // Each character is folded in as value * 10 + (c - '0'), with no check that it is a digit:
        // "1a," gives 10 + 49 = 59. A comma, a '>' or the end of the markup stops the reading, and
        // empty markup gives 0.
        EXPECT_EQ(parser.parseInt(), r.value) << r.markup;
    }
    UIRichTextParser parser;
    parser.reset(std::string("99999999999999999999"));
    parser.parseInt();  // wraps around, no overflow
    parser.reset(std::string("#f"));
    parser.parseColor();  // truncated colour: meaningless, in bounds
    // The markup is two characters long, so the reader must have moved past both.
    EXPECT_GE(parser.position(), 2);
}

TEST(UIRichTextParser, AStoppedScanReadsNothingMoreUntilReset) {
    UIRichTextParser parser;
    std::vector<UIRichTextEffect> stack;
    UIRichTextEffect eff;
    bool ret = false;
    parser.reset(std::string("a<foo>b<text>c</text>"));
    while (parser.parseEffect(stack, eff, ret)) {
    }
    // "<foo>" stopped the scan, so the "<text>" after it is never reached, nothing is open for
    // close() to end, and toString() returns the rest of the markup as written.
    EXPECT_FALSE(parser.parseEffect(stack, eff, ret));
    EXPECT_FALSE(parser.close());
    EXPECT_EQ(parser.toString(), "a<foo>b<text>c</text>");
    parser.reset(std::string("<text>z</text>"));
    // The first step opens the tag and the second completes it with ret true. The third call finds
    // no tag left and returns false.
    EXPECT_TRUE(parser.parseEffect(stack, eff, ret));
    EXPECT_TRUE(parser.parseEffect(stack, eff, ret));
    EXPECT_TRUE(ret);
    EXPECT_FALSE(parser.parseEffect(stack, eff, ret));
    EXPECT_EQ(parser.toString(), "z");
}

TEST(UIRichTextParser, DeepNestingIsBoundedByTheMarkup) {
    std::string markup;
    for (int k = 0; k < 5000; ++k) {
        markup += "<text>";
    }
    markup += "x";
    for (int k = 0; k < 5000; ++k) {
        markup += "</text>";
    }
    const Parsed p = Parse(markup);
    EXPECT_EQ(p.display, "x");
    ASSERT_EQ(p.effects.size(), 5000u);
    // Inner tags close first, so front() is the innermost record. Its depth 4999 is stored modulo
    // 256, as 4999 - 19 * 256 = 135, and back() is the outermost tag at 0.
    EXPECT_EQ(p.effects.front().deep, static_cast<std::uint8_t>(4999));  // depth is a byte
    EXPECT_EQ(p.effects.back().deep, 0);
}

}  // namespace
}  // namespace vantrel::ui
