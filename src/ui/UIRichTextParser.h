// Rich text markup parser: a forward scanner that turns markup into the display string and
// effect records, one tag per step. The text generator's own tags (color, b, i, size) stay in
// the display string verbatim; the custom tags are removed and become effects over the range
// of display characters they enclose. Malformed markup never throws: a closing tag that does
// not match gives the display string "[Rich text error]"; anything the scanner cannot read
// ends the scan and the rest is copied verbatim.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "ui/UIRichTextEffect.h"

namespace vantrel::ui {

/// @brief Scans one rich text widget's markup.
class UIRichTextParser {
  public:
    /// @brief A tag name and its kind.
    struct TagPattern {
        std::u16string_view name;
        UIRichTextTags tag;
    };
    /// @brief The tag names, in matching order (the longest match wins).
    static const std::array<TagPattern, 11> patterns;
    /// @brief The display string of malformed markup.
    static constexpr std::u16string_view kErrorText = u"[Rich text error]";

    /// @brief Starts a new scan of `text` (UTF-8).
    void reset(std::string_view text);
    void reset(std::u16string_view text);
    /// @brief Reads the next tag. `es` is the caller's stack of open tags; `eff` the caller's
    /// record, which keeps the fields a tag does not set; `ret` is set when a custom tag closed
    /// (copy `eff` then). False when the scan has ended.
    bool parseEffect(std::vector<UIRichTextEffect>& es, UIRichTextEffect& eff, bool& ret);
    /// @brief Ends the scan: the rest of the markup is copied, or with `error` the display
    /// string becomes the error text. Returns false.
    bool close(bool error = false);
    /// @brief The display string built so far, as UTF-8.
    std::string toString() const;
    /// @brief The display string built so far, in UTF-16 units.
    const std::u16string& displayText() const { return sb_; }
    bool isError() const { return error_; }
    /// @brief Appends markup positions [a, b) (clamped to the markup) to the display string.
    void addString(int a, int b);

    /// @brief Decimal digits up to ',' or '>', then past the separator (no checks).
    int parseInt();
    /// @brief '#' and 3, 6 or 8 hexadecimal digits; opaque black without '#'.
    engine::Color parseColor();
    /// @brief One hexadecimal digit read twice, or two digits when `isDouble`.
    int parseHex(bool isDouble);
    /// @brief The value of one hexadecimal digit (no check).
    int parseHex4();

    /// @brief Read position in the markup.
    int position() const { return i_; }

  private:
    /// @brief The markup unit at `index`, or 0 outside the markup.
    char16_t at(int index) const;
    /// @brief The kind of the longest tag name at the read position, advancing past it.
    UIRichTextTags readTagName();

    std::u16string sb_;
    std::u16string src_;
    int i_ = 0;
    int iend_ = 0;
    int ilast_ = 0;
    bool error_ = false;
    /// @brief The scan has stopped; parseEffect reads nothing more until reset.
    bool finished_ = false;
};

}  // namespace vantrel::ui
