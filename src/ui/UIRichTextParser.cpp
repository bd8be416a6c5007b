// Rich text markup parser: the scan step and the parameter readers. Every read is bounded by
// the markup: a position outside it reads as 0, so truncated parameters give meaningless
// numbers, never a read past the end.
#include "ui/UIRichTextParser.h"

#include <algorithm>

#include "platform/engine/Utf16.h"

namespace vantrel::ui {

// Read by readTagName and by UIRichText::TagLengthAt. Both take the longest matching name, so the
// order of the rows does not matter.
const std::array<UIRichTextParser::TagPattern, 11> UIRichTextParser::patterns = {{
    {u"i", UIRichTextTags::I},
    {u"b", UIRichTextTags::B},
    {u"size", UIRichTextTags::Size},
    {u"color", UIRichTextTags::Color},
    {u"image", UIRichTextTags::Image},
    {u"shadow", UIRichTextTags::Shadow},
    {u"outline", UIRichTextTags::Outline},
    {u"text", UIRichTextTags::Text},
    {u"gradient", UIRichTextTags::Gradient},
    {u"underline", UIRichTextTags::Underline},
    {u"click", UIRichTextTags::Click},
}};

void UIRichTextParser::reset(std::string_view text) {
    reset(engine::ToUtf16(text));
}

// The list of open tags belongs to the caller, who has to empty it along with this reset.
void UIRichTextParser::reset(std::u16string_view text) {
    src_.assign(text);
    sb_.clear();
    i_ = 0;
    ilast_ = 0;
    iend_ = static_cast<int>(src_.size());
    error_ = false;
    finished_ = false;
}

char16_t UIRichTextParser::at(int index) const {
    return index >= 0 && index < iend_ ? src_[static_cast<std::size_t>(index)] : u'\0';
}

// Appends markup from `a` up to but not including `b`. An empty range, as between two adjacent
// tags, adds nothing.
void UIRichTextParser::addString(int a, int b) {
    a = std::clamp(a, 0, iend_);
    b = std::clamp(b, 0, iend_);
    if (a < b) {
        sb_.append(src_, static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
    }
}

// Matches only the beginning, so "<textual>" reads as a text tag. Moves `i_` past the name on a
// match and leaves it in place otherwise.
UIRichTextTags UIRichTextParser::readTagName() {
    const std::u16string_view rest =
        i_ < iend_ ? std::u16string_view(src_).substr(static_cast<std::size_t>(i_))
                   : std::u16string_view();
    const TagPattern* best = nullptr;
    for (const TagPattern& p : patterns) {
        if (rest.starts_with(p.name) && (best == nullptr || p.name.size() > best->name.size())) {
            best = &p;
        }
    }
    if (best == nullptr) {
        return UIRichTextTags::Unknown;
    }
    i_ += static_cast<int>(best->name.size());
    return best->tag;
}

// Handles one tag per call. The result says whether to call again, `ret` whether `eff` is now a
// complete range. For "a<text>bc</text>d" the first call appends "a" and opens at 1, the second
// appends "bc" and ends the range at 3, and the third appends "d" and returns false.
bool UIRichTextParser::parseEffect(std::vector<UIRichTextEffect>& es, UIRichTextEffect& eff,
                                   bool& ret) {
    ret = false;
    if (finished_) {
        return false;
    }
    const std::size_t lt =
        i_ < iend_ ? src_.find(u'<', static_cast<std::size_t>(i_)) : std::u16string::npos;
    if (lt == std::u16string::npos) {
        return close(false);
    }
    i_ = static_cast<int>(lt) + 1;
    const std::size_t gt = src_.find(u'>', lt + 1);
    if (gt == std::u16string::npos) {
        return close(false);
    }
    const int ltPos = static_cast<int>(lt);
    const int afterTag = static_cast<int>(gt) + 1;
    const bool closing = at(i_) == u'/';
    if (closing) {
        ++i_;
    }
    const UIRichTextTags tag = readTagName();
    if (tag == UIRichTextTags::Unknown) {
        // An unknown name ends the scan, and everything not yet copied, later tags included, is
        // kept as plain text.
        return close(false);
    }

    if (closing) {
        if (es.empty()) {
            return close(true);
        }
        eff = es.back();
        es.pop_back();
        // Tags must close in the reverse order of opening; "<text><outline></text>" finds the
        // outline on top and ends in an error.
        if (eff.tag != tag) {
            return close(true);
        }
        if (IsNativeTag(tag)) {
            // The generator's own tags are copied where they stand, so whatever the scan
            // already handled inside the pair appears once.
            addString(ilast_, afterTag);
        } else {
            addString(ilast_, ltPos);
            eff.ib = static_cast<int>(sb_.size());
            ret = true;
        }
    } else {
        const bool native = IsNativeTag(tag);
        // Comes before `ia` is set, because a custom tag's start is the length of the output once
        // the text before it has been added.
        addString(ilast_, native ? afterTag : ltPos);
        eff.deep = static_cast<std::uint8_t>(es.size());
        eff.tag = tag;
        eff.ia = native ? ltPos : static_cast<int>(sb_.size());
        // Each reader also steps over the separator behind its value, so the calls must keep the
        // order of the parameters: "=2,3,#ff0000" gives size 2, precision 3 and red.
        if (at(i_) == u'=') {
            ++i_;
            if (tag == UIRichTextTags::Outline) {
                eff.size = static_cast<float>(parseInt());
                eff.precision = parseInt();
                eff.color = parseColor();
            } else if (tag == UIRichTextTags::Gradient) {
                eff.color = parseColor();
                eff.color2 = parseColor();
            }
        }
        es.push_back(eff);
    }
    // Continues right after the '>' wherever the readers stopped, so missing or extra parameters
    // cannot shift the scan.
    i_ = afterTag;
    ilast_ = afterTag;
    return true;
}

// The result is false in both cases, so that parseEffect can return it directly to end the scan.
// With `error`, the whole output so far is replaced by the error text.
bool UIRichTextParser::close(bool error) {
    if (error) {
        sb_.assign(kErrorText);
        error_ = true;
    } else {
        addString(ilast_, iend_);
        ilast_ = iend_;
    }
    finished_ = true;
    return false;
}

std::string UIRichTextParser::toString() const {
    return engine::ToUtf8(sb_);
}

int UIRichTextParser::parseInt() {
    if (i_ >= iend_) {
        ++i_;
        return 0;
    }
    // Unsigned arithmetic: long digit runs wrap around instead of overflowing.
    unsigned value = 0;
    while (at(i_) != u',' && at(i_) != u'>') {
        value = value * 10u + static_cast<unsigned>(at(i_) - u'0');
        ++i_;
        if (i_ >= iend_) {
            break;
        }
    }
    ++i_;
    return static_cast<int>(value);
}

engine::Color UIRichTextParser::parseColor() {
    const char16_t first = at(i_++);
    if (first != u'#') {
        return {0.0f, 0.0f, 0.0f, 1.0f};
    }
    // A separator in fourth place means one digit per channel: "#f80>" is short, "#ff8800>" is
    // long. Alpha can therefore follow only in the long form.
    const char16_t fourth = at(i_ + 3);
    const bool longForm = fourth != u',' && fourth != u'>';
    const auto r = static_cast<float>(parseHex(longForm));
    const auto g = static_cast<float>(parseHex(longForm));
    const auto b = static_cast<float>(parseHex(longForm));
    float a = 1.0f;
    if (at(i_) != u',' && at(i_) != u'>') {
        a = static_cast<float>(parseHex(longForm)) / 255.0f;
    }
    ++i_;
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

int UIRichTextParser::parseHex(bool isDouble) {
    const int d = parseHex4();
    // A single digit stands for both halves of the byte: "f" gives 15 * 16 + 15 = 255 and "8"
    // gives 136.
    return d * 16 + (isDouble ? parseHex4() : d);
}

int UIRichTextParser::parseHex4() {
    const int c = at(i_++);
    if (c >= '0' && c <= '9') {
        return c - 48;
    }
    if (c >= 'A' && c <= 'Z') {
        // 'A' is 65 and gives 10; the last return does the same for 'a', which is 97.
        return c - 55;
    }
    return c - 87;
}

}  // namespace vantrel::ui
