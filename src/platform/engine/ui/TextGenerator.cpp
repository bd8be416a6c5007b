// Text generator: tag parsing, shaping, line breaking, alignment, best fit and quads.
#include "platform/engine/ui/TextGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/Utf8.h"
#include "platform/engine/ui/FontLibrary.h"

namespace vantrel::engine::ui {
namespace {

using engine::Color32;
using engine::Vector2;

// Turns a string and its settings into quads, character positions and lines. Populate normalises
// the settings and builds a Layouter, which reads the string once and can then run repeatedly at
// different sizes, as best fit needs. A run shapes, breaks and measures in that order, since each
// step reads what the one before stored. Populate then drops lines that do not fit, fetches glyphs
// from the atlas and writes the results. Lengths are in generator pixels, the caller's units times
// scaleFactor, with y pointing up. The preferred-size methods divide that scale out again.
constexpr float kEpsilon = 0.5f;
// Longest tag read, '<' and '>' included.
constexpr std::size_t kMaxTagLength = 40;

// The size is the one asked for by the settings or a tag, before the scale that Shape applies.
struct Style {
    float size = 14.0f;
    bool bold = false;
    bool italic = false;
    Color32 color;
};

// One character of the string with its style, and what shaping gave it at the current size.
struct Char {
    char32_t c = 0;
    // Index of the character's first UTF-16 unit; it runs ahead of the index in chars_ after a
    // character that takes two units.
    int unit = 0;
    bool tag = false;
    Style style;
    // Chosen once while reading, because it depends on character and style but not on size.
    Font::FaceChoice face;
    int pixelSize = 1;
    std::uint32_t glyph = 0;
    bool hasGlyph = false;
    float advance = 0.0f;
    Vector2 offset;
};

bool IsNewline(char32_t c) {
    return c == U'\n';
}
bool IsBreakingSpace(char32_t c) {
    // A no-break space is not in the list, so it holds the words on both sides together.
    return c == U' ' || c == U'\t' || c == U'\u3000';
}
// Characters that draw nothing and take no room.
bool IsControl(char32_t c) {
    // Newlines count as control characters here too, so callers that treat them differently test
    // for them first. A zero-width space takes no room and offers no line break of its own.
    return (c < 0x20 && c != U'\t') || (c >= 0x7F && c < 0xA0) || c == U'\u200B' || c == U'\uFEFF';
}
bool IsCjk(char32_t c) {
    // Lines may break next to these characters without a space. Hangul syllables and full-width
    // forms are included.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}
// Closing punctuation, which never starts a line.
bool IsNoStart(char32_t c) {
    static constexpr std::u32string_view kSet =
        U"!%),.:;?]}\u00BB\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015"
        U"\u3017\u3019\u301B\u30FB\u30FC\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F"
        U"\uFF3D\uFF5D\uFF5E";
    return kSet.find(c) != std::u32string_view::npos;
}
// Opening punctuation, which never ends a line.
bool IsNoEnd(char32_t c) {
    static constexpr std::u32string_view kSet =
        U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\uFF08"
        U"\uFF3B\uFF5B";
    return kSet.find(c) != std::u32string_view::npos;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<Color32> ParseColor(std::string value) {
    // A pair of matching quotes is stripped first; a lone quote character is left as it is and
    // fails the lookup.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (value.starts_with('#')) {
        if (value.size() != 7 && value.size() != 9) {
            return std::nullopt;
        }
        // Alpha starts at 255, so the six-digit form is opaque. FF8000 after the hash gives 255,
        // 128, 0, 255.
        std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
        // Each step reads the two digits after i: with seven characters i takes 0, 2 and 4, and
        // with nine also 6, which fills alpha.
        for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
            const int hi = HexDigit(value[i + 1]);
            const int lo = i + 2 < value.size() ? HexDigit(value[i + 2]) : -1;
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
        }
        return Color32{bytes[0], bytes[1], bytes[2], bytes[3]};
    }
    static const std::map<std::string, Color32, std::less<>> kNames = {
        {"aqua", {0, 255, 255, 255}},        {"black", {0, 0, 0, 255}},
        {"blue", {0, 0, 255, 255}},          {"brown", {165, 42, 42, 255}},
        {"cyan", {0, 255, 255, 255}},        {"darkblue", {0, 0, 160, 255}},
        {"fuchsia", {255, 0, 255, 255}},     {"green", {0, 128, 0, 255}},
        {"grey", {128, 128, 128, 255}},      {"gray", {128, 128, 128, 255}},
        {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},
        {"magenta", {255, 0, 255, 255}},     {"maroon", {128, 0, 0, 255}},
        {"navy", {0, 0, 128, 255}},          {"olive", {128, 128, 0, 255}},
        {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}},
        {"red", {255, 0, 0, 255}},           {"silver", {192, 192, 192, 255}},
        {"teal", {0, 128, 128, 255}},        {"white", {255, 255, 255, 255}},
        {"yellow", {255, 255, 0, 255}},
    };
    // Names are matched exactly, so a capital letter makes the name unknown.
    const auto it = kNames.find(value);
    return it == kNames.end() ? std::nullopt : std::optional<Color32>(it->second);
}

// One tag of the generator, read from its body (what stands between '<' and '>').
struct Tag {
    enum class Kind { Bold, Italic, Size, Color, EndBold, EndItalic, EndSize, EndColor };
    Kind kind = Kind::Bold;
    int size = 0;
    Color32 color;
};

// The whole body must match, in lower case and without spaces. Anything else gives nullopt, and
// the characters are then shown as ordinary text.
std::optional<Tag> ParseTag(std::string_view body) {
    using Kind = Tag::Kind;
    static constexpr std::array<std::pair<std::string_view, Kind>, 6> kPlain{{
        {"b", Kind::Bold},
        {"i", Kind::Italic},
        {"/b", Kind::EndBold},
        {"/i", Kind::EndItalic},
        {"/size", Kind::EndSize},
        {"/color", Kind::EndColor},
    }};
    for (const auto& [name, kind] : kPlain) {
        if (body == name) {
            return Tag{kind};
        }
    }
    if (body.starts_with("size=")) {
        const std::string_view digits = body.substr(5);
        // At most four digits are read, so stoi cannot overflow. A size of 0 passes here and is
        // raised to 1 when the tag is applied.
        if (digits.empty() || digits.size() > 4 ||
            !std::all_of(digits.begin(), digits.end(),
                         [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        return Tag{Kind::Size, std::stoi(std::string(digits))};
    }
    if (body.starts_with("color=")) {
        const std::optional<Color32> c = ParseColor(std::string(body.substr(6)));
        return c ? std::optional<Tag>(Tag{Kind::Color, 0, *c}) : std::nullopt;
    }
    return std::nullopt;
}

// The tag stacks while the string is read.
class TagState {
  public:
    // The first entry of each stack is the text's own size and colour. It is never popped, so
    // Current can always read the back.
    TagState(float size, Color32 color, float alpha) : alpha_(alpha) {
        sizes_.push_back(size);
        colors_.push_back(color);
    }
    Style Current() const { return {sizes_.back(), bold_ > 0, italic_ > 0, colors_.back()}; }

    // Applies the tag `body` (between '<' and '>'); false when it is not a tag that applies.
    bool Apply(std::string_view body) {
        const std::optional<Tag> tag = ParseTag(body);
        if (!tag) {
            return false;
        }
        switch (tag->kind) {
            case Tag::Kind::Bold:
                // Bold and italic are counted, not switched: after two opening bold tags and one
                // closing tag the text is still bold.
                ++bold_;
                return true;
            case Tag::Kind::Italic:
                ++italic_;
                return true;
            case Tag::Kind::EndBold:
                return Close(bold_);
            case Tag::Kind::EndItalic:
                return Close(italic_);
            case Tag::Kind::Size:
                sizes_.push_back(
                    static_cast<float>(std::clamp(tag->size, 1, TextGenerator::kMaxFontSize)));
                return true;
            case Tag::Kind::Color: {
                Color32 c = tag->color;
                // The text's own alpha also fades tagged colours: an alpha of 128 in the tag and
                // 0.5 on the text gives 64.
                c.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(c.a) * alpha_));
                colors_.push_back(c);
                return true;
            }
            case Tag::Kind::EndSize:
                return Pop(sizes_);
            case Tag::Kind::EndColor:
                return Pop(colors_);
        }
        return false;
    }

  private:
    static bool Close(int& depth) {
        if (depth == 0) {
            // A closing tag with nothing open is refused, so it appears in the text as written.
            return false;
        }
        --depth;
        return true;
    }
    template <class Stack>
    static bool Pop(Stack& stack) {
        // Keeps the base entry, so a closing tag without an opening one is refused here as well.
        if (stack.size() <= 1) {
            return false;
        }
        stack.pop_back();
        return true;
    }

    float alpha_;
    int bold_ = 0;
    int italic_ = 0;
    std::vector<float> sizes_;
    std::vector<Color32> colors_;
};

// The body of a tag starting at `at` (a '<') of `text` (code points or UTF-8 bytes) and the
// position of its '>', or nullopt when no tag can start there.
char32_t CodeAt(const std::vector<char32_t>& text, std::size_t i) {
    return text[i];
}
char32_t CodeAt(std::string_view text, std::size_t i) {
    // Bytes of a multi-byte UTF-8 character read as 0x80 or more, which is where TagBody gives up.
    return static_cast<unsigned char>(text[i]);
}

template <class Text>
std::optional<std::size_t> TagBody(const Text& text, std::size_t at, std::string& body) {
    body.clear();
    // The closing bracket may stand at most 39 places after the opening one, which makes 40
    // characters with both. A newline, another opening bracket or a character outside ASCII ends
    // the search. On failure the body may hold a partial tag, so callers use it only when a
    // position is returned.
    for (std::size_t j = at + 1; j < text.size() && j < at + kMaxTagLength; ++j) {
        const char32_t c = CodeAt(text, j);
        if (c == U'>') {
            return j;
        }
        if (c >= 0x80 || c == U'<' || IsNewline(c)) {
            return std::nullopt;
        }
        body.push_back(static_cast<char>(c));
    }
    return std::nullopt;
}

// A tag starting at `at` (a '<'): its length with '<' and '>', or 0 when none applies.
std::size_t ReadTag(const std::vector<char32_t>& text, std::size_t at, TagState& state) {
    std::string body;
    const std::optional<std::size_t> close = TagBody(text, at, body);
    // The state is touched only once the closing bracket is found. With brackets at 5 and 7 the
    // length is 3.
    return close && state.Apply(body) ? *close - at + 1 : 0;
}

// A half-open range of indices into the characters. Lines follow each other without gaps, and a
// newline belongs to the line it ends.
struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    float ascent = 0.0f;
    float height = 0.0f;
    // Reaches to the end of the last visible character, so trailing spaces do not shift centred or
    // right-aligned lines.
    float width = 0.0f;
    // From the top of the text block (0) downwards, negative.
    float top = 0.0f;
};

struct Layout {
    std::vector<LineSpan> lines;
    // Pen position of every character from its line's start.
    std::vector<float> x;
    float height = 0.0f;
    float width = 0.0f;
};

// Keeps references to the settings and the font, so both must outlive it. The settings must
// already be normalised, since Shape divides by their font size. The characters hold the glyphs of
// the latest Run only.
class Layouter {
  public:
    Layouter(std::string_view text, const TextSettings& s, Font& font) : s_(s), font_(font) {
        Read(text);
    }
    bool cut() const { return cut_; }
    int units() const { return units_; }
    std::vector<Char>& chars() { return chars_; }

    // Shapes and breaks the text at `fontSize` for the box (width in generator units; 0 or
    // less: no wrapping).
    Layout Run(int fontSize, float boxWidth, bool wrap);
    // True when the layout fits the box.
    bool Fits(const Layout& l, float boxWidth, float boxHeight, bool wrap) const {
        // Half a pixel of slack absorbs rounding. With wrapping on, the width is not tested,
        // because Break has already used it to split the lines.
        return l.height <= boxHeight + kEpsilon && (wrap || l.width <= boxWidth + kEpsilon);
    }

  private:
    void Read(std::string_view text);
    void FinishRead();
    void Shape(int fontSize);
    FaceMetrics Metrics(int pixelSize);
    bool BreakBefore(std::size_t i) const;
    std::vector<LineSpan> Break(float boxWidth, bool wrap) const;
    void Measure(Layout& layout, int fontSize);

    const TextSettings& s_;
    Font& font_;
    std::vector<Char> chars_;
    // Index of the nearest character before each one that is not part of a tag.
    std::vector<std::ptrdiff_t> previous_;
    // Start of the run of tag characters right before each character (itself when none), so
    // that a line broken before a character takes the tags in front of it along.
    std::vector<std::size_t> tagRunStart_;
    // Font metrics by pixel size, kept across runs so that best fit does not ask for the same size
    // repeatedly.
    std::map<int, FaceMetrics> metrics_;
    int units_ = 0;
    bool cut_ = false;
};

void Layouter::Read(std::string_view text) {
    // One more than fits, to tell a cut from a text of exactly the limit.
    const std::vector<char32_t> decoded =
        engine::DecodeUtf8(text, TextGenerator::kMaxCharacters + 1);
    const bool baseBold =
        s_.fontStyle == FontStyle::Bold || s_.fontStyle == FontStyle::BoldAndItalic;
    const bool baseItalic =
        s_.fontStyle == FontStyle::Italic || s_.fontStyle == FontStyle::BoldAndItalic;
    TagState tags(static_cast<float>(s_.fontSize), Color32::From(s_.color), s_.color.a);
    chars_.reserve(decoded.size());
    for (std::size_t i = 0; i < decoded.size();) {
        const std::size_t tagLength =
            s_.richText && decoded[i] == U'<' ? ReadTag(decoded, i, tags) : 0;
        // A tag is taken as one run and everything else one character at a time, so the loop
        // always advances. The tag is already applied here, so its own characters carry the style
        // that follows it.
        const std::size_t run = std::max<std::size_t>(tagLength, 1);
        for (std::size_t k = 0; k < run; ++k) {
            const char32_t c = decoded[i + k];
            // Counting in UTF-16 units means a character that needs two is left out whole when
            // only one unit remains. The tables are still completed, so a cut text lays out like a
            // shorter one.
            if (units_ + engine::Utf16Length(c) > TextGenerator::kMaxCharacters) {
                cut_ = true;
                FinishRead();
                return;
            }
            Char ch;
            ch.c = c;
            ch.unit = units_;
            ch.tag = tagLength > 0;
            ch.style = tags.Current();
            // The text's own bold or italic is added to that of the tags, so closing tags cannot
            // remove it.
            ch.style.bold = ch.style.bold || baseBold;
            ch.style.italic = ch.style.italic || baseItalic;
            ch.face = font_.Choose(c, ch.style.bold, ch.style.italic);
            chars_.push_back(ch);
            units_ += engine::Utf16Length(c);
        }
        i += run;
    }
    FinishRead();
}

// Take a letter at 0, a three-character tag at 1 to 3 and a letter at 4. For index 4 the previous
// character is 0 and the tag run starts at 1, so a break before the second letter happens at 1 and
// moves the tag along. Before the first visible character, previous is -1.
void Layouter::FinishRead() {
    previous_.resize(chars_.size());
    tagRunStart_.resize(chars_.size());
    std::ptrdiff_t last = -1;
    for (std::size_t i = 0; i < chars_.size(); ++i) {
        previous_[i] = last;
        tagRunStart_[i] = i > 0 && chars_[i - 1].tag ? tagRunStart_[i - 1] : i;
        if (!chars_[i].tag) {
            last = static_cast<std::ptrdiff_t>(i);
        }
    }
}

FaceMetrics Layouter::Metrics(int pixelSize) {
    const auto it = metrics_.find(pixelSize);
    if (it != metrics_.end()) {
        return it->second;
    }
    return metrics_[pixelSize] = font_.Metrics(pixelSize);
}

void Layouter::Shape(int fontSize) {
    // Tagged sizes keep their proportion when best fit tries another size. With a font size of 20,
    // a tag of 40, a trial size of 10 and a scaleFactor of 2, the scale is 1 and the tagged text
    // gets 40 pixels.
    const float scale =
        static_cast<float>(fontSize) / static_cast<float>(s_.fontSize) * s_.scaleFactor;
    for (Char& ch : chars_) {
        ch.pixelSize = std::clamp(static_cast<int>(std::lround(ch.style.size * scale)), 1,
                                  TextGenerator::kMaxFontSize);
        // Results of an earlier run are cleared, since advances are added up below.
        ch.hasGlyph = false;
        ch.advance = 0.0f;
        ch.offset = {};
    }
    std::vector<char32_t> run;
    std::size_t i = 0;
    const auto drawable = [](const Char& ch) {
        // Spaces count as drawable, so shaping gives them their advance. Tags, newlines, control
        // characters and tabs end a run, so nothing is shaped across them.
        return !ch.tag && !IsNewline(ch.c) && !IsControl(ch.c) && ch.c != U'\t';
    };
    while (i < chars_.size()) {
        if (!drawable(chars_[i])) {
            if (chars_[i].c == U'\t' && !chars_[i].tag && chars_[i].face.face != nullptr) {
                const char32_t space = U' ';
                const auto g = chars_[i].face.face->Shape({&space, 1}, chars_[i].pixelSize);
                // A tab is as wide as four spaces wherever it stands; there are no tab stops. It
                // has no width when the face returns no glyph for a space.
                chars_[i].advance = g.empty() ? 0.0f : 4.0f * g[0].advance;
            }
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        // One call can shape only a single face at a single size, so a change of either starts a
        // new run.
        while (j < chars_.size() && drawable(chars_[j]) && chars_[j].face == chars_[i].face &&
               chars_[j].pixelSize == chars_[i].pixelSize) {
            ++j;
        }
        // Characters without a face keep a zero advance and no glyph.
        if (chars_[i].face.face != nullptr) {
            run.clear();
            for (std::size_t k = i; k < j; ++k) {
                run.push_back(chars_[k].c);
            }
            for (const ShapedGlyph& g : chars_[i].face.face->Shape(run, chars_[i].pixelSize)) {
                if (g.cluster >= run.size()) {
                    continue;
                }
                // The cluster tells which character of the run a glyph came from. When several
                // characters merge into one glyph, the others keep a zero advance and an empty
                // quad.
                Char& owner = chars_[i + g.cluster];
                owner.advance += g.advance;
                // One quad per character: further glyphs of a cluster only add their advance.
                if (!owner.hasGlyph) {
                    owner.hasGlyph = true;
                    owner.glyph = g.glyph;
                    owner.offset = {g.offsetX, g.offsetY};
                }
            }
        }
        i = j;
    }
}

bool Layouter::BreakBefore(std::size_t i) const {
    const Char& cur = chars_[i];
    // A break never falls before a space, so spaces stay at the end of the line they follow. Tags
    // are skipped when looking back, so a tag between two letters changes nothing.
    if (cur.tag || IsBreakingSpace(cur.c) || previous_[i] < 0) {
        return false;
    }
    const char32_t prev = chars_[static_cast<std::size_t>(previous_[i])].c;
    // This comes before the punctuation tests, so after a space a line may start even with closing
    // punctuation.
    if (IsBreakingSpace(prev)) {
        return true;
    }
    if (IsNoStart(cur.c) || IsNoEnd(prev)) {
        return false;
    }
    return IsCjk(cur.c) || IsCjk(prev);
}

// Fills lines greedily. With a box of 50 and characters 10 wide, "ab cdef" overflows at e, where
// the pen stands at 50. The last break was before c at index 3, so the first line is 0 to 3, and c
// and d are carried over with the pen at 20.
std::vector<LineSpan> Layouter::Break(float boxWidth, bool wrap) const {
    std::vector<LineSpan> lines;
    const auto ink = [this](std::size_t k) {
        return !chars_[k].tag && !IsBreakingSpace(chars_[k].c) && chars_[k].advance > 0.0f;
    };
    std::size_t start = 0;
    std::ptrdiff_t lastBreak = -1;
    float pen = 0.0f;
    bool hasInk = false;
    for (std::size_t i = 0; i < chars_.size(); ++i) {
        const Char& ch = chars_[i];
        if (IsNewline(ch.c) && !ch.tag) {
            lines.push_back({start, i + 1});
            start = i + 1;
            lastBreak = -1;
            pen = 0.0f;
            hasInk = false;
            continue;
        }
        if (!wrap) {
            continue;
        }
        // A line takes at least one character, even when the tag run starts at the line's
        // beginning, so breaking always moves forward.
        const auto breakAt = [&](std::size_t k) {
            return static_cast<std::ptrdiff_t>(std::max(tagRunStart_[k], start + 1));
        };
        if (i > start && BreakBefore(i)) {
            lastBreak = breakAt(i);
        }
        // Only visible characters trigger a break, so trailing spaces may run past the edge. A
        // line must already hold one, so a character wider than the box gets a line instead of
        // looping. The test repeats because the carried part may still be too wide.
        while (ink(i) && hasInk && pen + ch.advance > boxWidth + kEpsilon) {
            // Without a place to break, the word is split right before this character.
            const std::size_t b = lastBreak > static_cast<std::ptrdiff_t>(start)
                                      ? static_cast<std::size_t>(lastBreak)
                                      : static_cast<std::size_t>(breakAt(i));
            lines.push_back({start, b});
            start = b;
            lastBreak = -1;
            pen = 0.0f;
            hasInk = false;
            // The carried characters are measured again from the new start, and the break places
            // among them are collected anew.
            for (std::size_t k = b; k < i; ++k) {
                if (k > start && BreakBefore(k)) {
                    lastBreak = breakAt(k);
                }
                pen += chars_[k].advance;
                hasInk = hasInk || ink(k);
            }
            if (i > start && BreakBefore(i)) {
                lastBreak = breakAt(i);
            }
        }
        pen += ch.advance;
        hasInk = hasInk || ink(i);
    }
    // Added even when empty: an empty text has one line, and a text ending in a newline has an
    // empty last one.
    lines.push_back({start, chars_.size()});
    return lines;
}

void Layouter::Measure(Layout& layout, int fontSize) {
    const int basePixels =
        std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * s_.scaleFactor)), 1,
                   TextGenerator::kMaxFontSize);
    const float spacing = std::max(s_.lineSpacing, 0.0f);
    layout.x.assign(chars_.size(), 0.0f);
    float top = 0.0f;
    for (std::size_t n = 0; n < layout.lines.size(); ++n) {
        LineSpan& line = layout.lines[n];
        float pen = 0.0f;
        FaceMetrics m{};
        bool measured = false;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.x[i] = pen;
            pen += chars_[i].advance;
            if (!chars_[i].tag && !IsBreakingSpace(chars_[i].c) && chars_[i].advance > 0.0f) {
                line.width = pen;
            }
            // Spaces and the newline count too, so a blank line takes its height from its
            // newline's size. The tallest character sets the line's metrics.
            if (!chars_[i].tag) {
                const FaceMetrics cm = Metrics(chars_[i].pixelSize);
                m = {std::max(m.ascent, cm.ascent), std::max(m.descent, cm.descent),
                     std::max(m.lineHeight, cm.lineHeight)};
                measured = true;
            }
        }
        // Reached by a line of tags alone, which uses its first tag's size, or by the empty line
        // at the end of the text, which uses the base size.
        if (!measured) {
            m = Metrics(line.begin < chars_.size() ? chars_[line.begin].pixelSize : basePixels);
        }
        // The gap left by ascent and descent is split evenly above and below. An ascent of 15, a
        // descent of 5 and a line height of 24 put the baseline 17 below the top.
        line.ascent = m.ascent + (m.lineHeight - m.ascent - m.descent) / 2.0f;
        line.height = m.lineHeight;
        line.top = top;
        layout.height = -top + line.height;
        layout.width = std::max(layout.width, line.width);
        top -= line.height * spacing;
    }
}

Layout Layouter::Run(int fontSize, float boxWidth, bool wrap) {
    Shape(fontSize);
    Layout layout;
    layout.lines = Break(boxWidth, wrap && boxWidth > 0.0f);
    Measure(layout, fontSize);
    return layout;
}

// Fraction of the free room left of the text (x) and above it (y).
Vector2 AnchorFraction(TextAnchor a) {
    // Relies on the enumerators running row by row from the upper left: MiddleRight is 5, so
    // column 2 and row 1 give 1 and 0.5.
    const auto i = static_cast<int>(a);
    const int column = i % 3;
    const int row = i / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

TextSettings Normalized(const TextSettings& s) {
    TextSettings n = s;
    if (n.font == nullptr) {
        n.font = FontLibrary::Default();
    }
    n.fontSize = std::clamp(n.fontSize, 1, TextGenerator::kMaxFontSize);
    n.bestFitMinSize = std::clamp(n.bestFitMinSize, 1, TextGenerator::kMaxFontSize);
    // Clamped after the minimum, which is its lower bound: a minimum of 40 with a maximum of 10
    // makes both 40.
    n.bestFitMaxSize = std::clamp(n.bestFitMaxSize, n.bestFitMinSize, TextGenerator::kMaxFontSize);
    if (!std::isfinite(n.scaleFactor) || n.scaleFactor <= 0.0f) {
        n.scaleFactor = 1.0f;
    }
    n.scaleFactor = std::min(n.scaleFactor, 16.0f);
    if (!std::isfinite(n.lineSpacing)) {
        n.lineSpacing = 1.0f;
    }
    // Negative or non-finite extents become 0, and a width of 0 turns wrapping off in Run.
    const auto finite = [](float v) { return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f; };
    n.extents = {finite(n.extents.x), finite(n.extents.y)};
    n.pivot = {std::isfinite(n.pivot.x) ? n.pivot.x : 0.5f,
               std::isfinite(n.pivot.y) ? n.pivot.y : 0.5f};
    return n;
}

}  // namespace

// Replaces the results of the previous call. Returns false when the font is not available or the
// text was cut, but the results are filled in either case.
bool TextGenerator::Populate(std::string_view text, const TextSettings& settings) {
    const TextSettings s = Normalized(settings);
    vertices_.clear();
    characters_.clear();
    lines_.clear();
    Font& font = *s.font;
    Layouter layouter(text, s, font);
    characterCount_ = layouter.units();
    cut_ = layouter.cut();

    const float boxW = s.extents.x * s.scaleFactor;
    const float boxH = s.extents.y * s.scaleFactor;
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    int size = s.fontSize;
    Layout layout;
    if (s.bestFit) {
        // The largest size that fits; the smallest when none does.
        int lo = s.bestFitMinSize;
        int hi = s.bestFitMaxSize;
        size = lo;
        // Binary search, which counts on smaller sizes fitting whenever a larger one does. From 10
        // to 40 it tries 25 first; if that fits it goes on with 26 to 40. If nothing fits, size
        // keeps the minimum.
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (layouter.Fits(layouter.Run(mid, boxW, wrap), boxW, boxH, wrap)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    fontSizeUsed_ = size;
    // Needed after best fit as well, because the last size tried overwrote the characters and may
    // not be the chosen one.
    layout = layouter.Run(size, boxW, wrap);

    std::size_t kept = layout.lines.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        kept = 0;
        while (kept < layout.lines.size() &&
               -(layout.lines[kept].top - layout.lines[kept].height) <= boxH + kEpsilon) {
            ++kept;
        }
    }
    const float blockHeight =
        kept == 0 ? 0.0f : -(layout.lines[kept - 1].top - layout.lines[kept - 1].height);
    const Vector2 anchor = AnchorFraction(s.alignment);
    const float left = -s.pivot.x * boxW;
    // Positions are relative to the pivot. For a box 100 high with its pivot in the middle, a
    // block 40 high and middle alignment, the top is 50 - 60 * 0.5 = 20. A block taller than the
    // box makes the free room negative and sticks out according to its alignment.
    const float top = (1.0f - s.pivot.y) * boxH - (boxH - blockHeight) * anchor.y;

    std::vector<Char>& chars = layouter.chars();
    std::vector<AtlasGlyph> glyphs(chars.size());
    const std::size_t visible = kept == 0 ? 0 : layout.lines[kept - 1].end;
    // Rasterize first and take texture coordinates after, once the atlas has its final size.
    for (int pass = 0; pass < 2; ++pass) {
        const int resets = font.resets();
        for (std::size_t i = 0; i < visible; ++i) {
            if (chars[i].hasGlyph) {
                glyphs[i] = font.Glyph(chars[i].face, chars[i].glyph, chars[i].pixelSize);
            }
        }
        // A reset of the atlas during the pass can leave slots fetched earlier out of date, so the
        // glyphs are fetched once more. There are two passes at most.
        if (font.resets() == resets) {
            break;
        }
    }

    characters_.reserve(static_cast<std::size_t>(visible > 0 ? chars[visible - 1].unit + 2 : 0));
    vertices_.reserve(characters_.capacity() * 4);
    float minX = 0.0f;
    float maxX = 0.0f;
    for (std::size_t n = 0; n < kept; ++n) {
        const LineSpan& line = layout.lines[n];
        const float lineTop = top + line.top;
        // Baseline and line start are rounded to whole pixels so that glyph bitmaps line up with
        // the pixel grid.
        const float baseline = std::round(lineTop - line.ascent);
        const float originX = std::round(left + (boxW - line.width) * anchor.x);
        minX = n == 0 ? originX : std::min(minX, originX);
        maxX = n == 0 ? originX + line.width : std::max(maxX, originX + line.width);
        lines_.push_back({line.begin < chars.size() ? chars[line.begin].unit : characterCount_,
                          line.height, lineTop});
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Char& ch = chars[i];
            const float penX = originX + layout.x[i];
            // One entry per UTF-16 unit, tags and newlines included, so a unit's index finds its
            // entry here and four times that index finds its vertices.
            characters_.push_back({{penX, lineTop}, ch.advance});
            std::array<UIVertex, 4> quad;
            // The quad starts collapsed at the pen. Characters without a glyph keep it that way,
            // and Text skips such quads when it builds its mesh.
            for (UIVertex& v : quad) {
                v.position = {penX, baseline, 0.0f};
                v.color = ch.style.color;
            }
            const AtlasSlot& slot = glyphs[i].slot;
            if (ch.hasGlyph && slot.width > 0 && slot.height > 0) {
                const float x0 = penX + ch.offset.x + static_cast<float>(glyphs[i].left);
                const float y1 = baseline + ch.offset.y + static_cast<float>(glyphs[i].top);
                const float x1 = x0 + static_cast<float>(slot.width);
                const float y0 = y1 - static_cast<float>(slot.height);
                const engine::Rect uv = font.atlas().Uv(slot);
                // Corners run from bottom left over top left and top right to bottom right. Text
                // compares corners 0 and 2, which are opposite, to detect an empty quad.
                quad[0].position = {x0, y0, 0.0f};
                quad[1].position = {x0, y1, 0.0f};
                quad[2].position = {x1, y1, 0.0f};
                quad[3].position = {x1, y0, 0.0f};
                quad[0].uv0 = {uv.xMin(), uv.yMin()};
                quad[1].uv0 = {uv.xMin(), uv.yMax()};
                quad[2].uv0 = {uv.xMax(), uv.yMax()};
                quad[3].uv0 = {uv.xMax(), uv.yMin()};
            }
            vertices_.insert(vertices_.end(), quad.begin(), quad.end());
            if (engine::Utf16Length(ch.c) == 2) {
                // The second unit of the pair: an empty quad after the character.
                characters_.push_back({{penX + ch.advance, lineTop}, 0.0f});
                for (UIVertex v : quad) {
                    v.position = {penX + ch.advance, baseline, 0.0f};
                    vertices_.push_back(v);
                }
            }
        }
    }
    bounds_ = kept == 0 ? engine::Rect{left, top, 0.0f, 0.0f}
                        : engine::Rect{minX, top - blockHeight, maxX - minX, blockHeight};
    return font.available() && !cut_;
}

// Looks at the tag alone, without the state of the text before it, so a closing tag counts whether
// or not one is open.
std::size_t TextGenerator::TagLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '<') {
        return 0;
    }
    std::string body;
    const std::optional<std::size_t> close = TagBody(text, at, body);
    return close && ParseTag(body) ? *close - at + 1 : 0;
}

float TextGenerator::PreferredWidth(std::string_view text, const TextSettings& settings) {
    TextSettings s = Normalized(settings);
    Layouter layouter(text, s, *s.font);
    // A box width of 0 without wrapping leaves only newlines to split the text, so this is the
    // widest of those lines, at fontSize even with best fit on.
    return layouter.Run(s.fontSize, 0.0f, false).width / s.scaleFactor;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& settings) {
    TextSettings s = Normalized(settings);
    Layouter layouter(text, s, *s.font);
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    // Wraps at the given width when the settings ask for it; the height is not limited by the box,
    // so lines that Populate would drop are counted.
    return layouter.Run(s.fontSize, s.extents.x * s.scaleFactor, wrap).height / s.scaleFactor;
}

}  // namespace vantrel::engine::ui
