// Text generator: lays a string out in a box with a font and returns a quad for every
// character, where each character and line lies, and how much room the text wants.
//
// Positions count UTF-16 units of the string: character k of the output is unit k, and
// vertices 4k..4k+3 are its quad (lower left, upper left, upper right, lower right). A
// character beyond the basic plane takes two units, the second with an empty quad. Spaces,
// line breaks, control characters and the characters of rich-text tags take empty quads at
// the pen position, so the indices always match the string.
//
// Rich text (when on): <b>...</b>, <i>...</i>, <size=N>...</size> (N pixels) and
// <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>...</color>. A tag that is malformed,
// unknown, or closes nothing open is shown as it is written; tags still open at the end apply
// to the end.
//
// Lines break at '\n' and, when wrapping, after spaces, around Chinese, Japanese and Korean
// characters (never before closing or after opening punctuation), and inside a word that is
// wider than the box. All output is in generator units: pixels times the scale factor, y up,
// relative to the box's pivot.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/UIVertex.h"

namespace vantrel::engine::ui {

/// @brief Horizontal and vertical placement of text inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// @brief Whether lines wrap at the box's width or run past it.
enum class HorizontalWrapMode { Wrap, Overflow };
/// @brief Whether lines below the box are dropped or shown.
enum class VerticalWrapMode { Truncate, Overflow };

/// @brief Everything that decides how a text is laid out.
/// @brief How a text is laid out, with the defaults of a new text component (which keeps one).
struct TextLayout {
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    /// @brief Distance between lines as a multiple of the line height (negative counts as 0).
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// @brief Picks the largest size from min to max at which the text fits the box.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
};

/// @brief Everything the generator needs: the layout, the font, the colour and the box.
struct TextSettings : TextLayout {
    /// @brief Null: the default font.
    std::shared_ptr<Font> font;
    engine::Color color = engine::Color::White();
    /// @brief The box, in pixels.
    engine::Vector2 extents;
    /// @brief The box's pivot as a fraction of its size.
    engine::Vector2 pivot{0.5f, 0.5f};
    /// @brief Pixels of the screen per pixel of the box: glyphs are rasterized this much
    /// larger, and every output position is in these scaled units.
    float scaleFactor = 1.0f;
};

/// @brief One character of the output.
struct TextCharacter {
    /// @brief The pen position at the character's left edge, at the top of its line.
    engine::Vector2 cursor;
    /// @brief How far the character moves the pen (0 for tag characters).
    float width = 0.0f;
};

/// @brief One line of the output.
struct TextLine {
    int startCharIndex = 0;
    float height = 0.0f;
    float topY = 0.0f;
};

/// @brief Lays texts out; reusable, keeps the output of the last Populate.
class TextGenerator {
  public:
    /// @brief Longer strings are cut to this many UTF-16 units.
    static constexpr int kMaxCharacters = 16000;
    static constexpr int kMaxFontSize = 512;

    /// @brief Lays `text` (UTF-8; malformed bytes show as U+FFFD) out; false when the font
    /// cannot draw or the text was cut (the output is still complete for what is kept).
    bool Populate(std::string_view text, const TextSettings& settings);

    /// @brief Four vertices for every visible character.
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    /// @brief Every visible character.
    const std::vector<TextCharacter>& characters() const { return characters_; }
    /// @brief Every visible line, top first; an empty text still has one.
    const std::vector<TextLine>& lines() const { return lines_; }
    /// @brief UTF-16 units of the (possibly cut) text.
    int characterCount() const { return characterCount_; }
    /// @brief Units laid out in the lines that fit (the rest was truncated).
    int visibleCharacterCount() const { return static_cast<int>(characters_.size()); }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    /// @brief The size used: the font size, or the one best fit chose.
    int fontSizeUsed() const { return fontSizeUsed_; }
    /// @brief The laid-out lines' bounds in generator units (x, y of the lower left, size).
    engine::Rect bounds() const { return bounds_; }
    /// @brief The text was longer than kMaxCharacters and was cut.
    bool cut() const { return cut_; }

    /// @brief Bytes of the rich-text tag that starts at `at` of the UTF-8 `text`, '<' and '>'
    /// included; 0 when none starts there. A closing tag counts whether or not its tag is open.
    static std::size_t TagLength(std::string_view text, std::size_t at);

    /// @brief The width, in pixels, the text needs on one line per paragraph.
    float PreferredWidth(std::string_view text, const TextSettings& settings);
    /// @brief The height, in pixels, the text needs at the box width of `settings`.
    float PreferredHeight(std::string_view text, const TextSettings& settings);

  private:
    std::vector<UIVertex> vertices_;
    std::vector<TextCharacter> characters_;
    std::vector<TextLine> lines_;
    int characterCount_ = 0;
    int fontSizeUsed_ = 0;
    engine::Rect bounds_;
    bool cut_ = false;
};

}  // namespace vantrel::engine::ui
