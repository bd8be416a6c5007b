// Typing tweens.
#include "platform/tween/TextTyping.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Accessor.h"

namespace vantrel::tween {

namespace {

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    // Only the lead byte decides: 0xF0 to 0xF7 give 4, 0xE0 to 0xEF give 3, 0xC0 to 0xDF give 2.
    // ASCII, continuation bytes and 0xF8 upwards give 1, so malformed text still moves forward
    // byte by byte.
    if (lead >= 0xF0 && lead < 0xF8) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead < 0xF0 ? 3 : 1;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

// Walks `text`: `tag(piece)` for each tag of `target` kept whole (none unless `rich`),
// `character(piece)` for each character.
template <class Tag, class Character>
void Walk(const engine::ui::Text& target, std::string_view text, bool rich, Tag&& tag,
          Character&& character) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t tagLength = rich && text[i] == '<' ? target.TagLengthAt(text, i) : 0;
        if (tagLength > 0) {
            // Both this length and the character length below are cut to what is left, so a
            // sequence broken off at the end of the text is handed over short and `i` never passes
            // the end.
            const std::size_t n = std::min(tagLength, text.size() - i);
            tag(text.substr(i, n));
            i += n;
            continue;
        }
        const std::size_t n =
            std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        character(text.substr(i, n));
        i += n;
    }
}

char RandomDigit(void* manager) {
    // `manager` must be the TweenManager that TypeText passes as the context; the cast does not
    // check it.
    return static_cast<char>('0' + static_cast<TweenManager*>(manager)->NextRandom() % 10);
}

}  // namespace

int TypedLength(const engine::ui::Text& target, std::string_view text, bool rich) {
    int count = 0;
    // Counts with the same walk that TypedPrefix uses, so both agree on what a character is and
    // typing the full count shows the whole text.
    Walk(
        target, text, rich, [](std::string_view) {}, [&count](std::string_view) { ++count; });
    return count;
}

void TypedPrefix(const engine::ui::Text& target, std::string_view text, int typed,
                 const TypingStyle& style, char (*digit)(void*), void* context, std::string& out) {
    out.clear();
    int seen = 0;
    Walk(
        target, text, style.rich, [&out](std::string_view tag) { out.append(tag); },
        [&](std::string_view c) {
            // Tags do not advance `seen`. With 1 typed, "ab\nc" gives "a\n" when the rest is
            // hidden, and for instance "a7\n3" with digits.
            if (seen++ < typed) {
                out.append(c);
            } else if (c == "\n") {
                out.push_back('\n');  // the line layout stays put
            } else if (style.untyped == Untyped::Digits) {
                out.push_back(digit(context));
            }
        });
}

Tween& TypeText(engine::ui::Text& target, std::string text, float duration, TypingStyle style) {
    // The tween itself only runs a share from 0 to 1; the setter turns that share into a number of
    // characters.
    Tween& t = StartOn(
        target, Blend::Float, [](Tween&) { return Pack(0.0f); },
        [](Tween& self, const Value& v) {
            const TypingStyle typing{(self.options() & 1) != 0,
                                     (self.options() & 2) != 0 ? Untyped::Digits : Untyped::Hidden};
            const int length = self.numbers().empty() ? 0 : static_cast<int>(self.numbers()[0]);
            const float share = std::clamp(v[0], 0.0f, 1.0f);  // overshooting eases too
            // The small addition makes up for float rounding, so a product of 2.99995 counts as 3
            // characters instead of 2.
            const int typed = std::min(
                static_cast<int>(std::floor(share * static_cast<float>(length) + 1e-4f)), length);
            auto& label = TargetOf<engine::ui::Text>(self);
            TypedPrefix(label, self.text(), typed, typing, &RandomDigit, &TweenManager::Instance(),
                        self.scratch());
            // Many steps fall between two characters and build the same string; the label is then
            // left alone.
            if (label.text() != self.scratch()) {
                label.SetText(self.scratch());
            }
        },
        Pack(1.0f), duration);
    // The setter cannot capture the style, so it travels as bits: 1 for rich, 2 for digits. The
    // setter above decodes the same two bits.
    t.options() = (style.rich ? 1 : 0) | (style.untyped == Untyped::Digits ? 2 : 0);
    // The length is counted once, and before the next line moves the string away.
    t.numbers().push_back(static_cast<float>(TypedLength(target, text, style.rich)));
    t.text() = std::move(text);
    return t;
}

}  // namespace vantrel::tween
