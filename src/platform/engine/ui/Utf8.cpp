// UTF-8 decoding and encoding.
#include "platform/engine/ui/Utf8.h"

#include <cstdint>

namespace vantrel::ui {

// Turns UTF-8 bytes into code points and back, with U+FFFD standing in for whatever is not a valid
// character. DecodeUtf8 takes a lead byte, gathers the continuation bytes it announces, checks the
// value and carries on after bad input, so malformed text shortens or alters the result but does
// not stop it. AppendUtf8 writes one character as one to four bytes, and EncodeUtf8 runs it over a
// whole list. Bad bytes do not survive a round trip.
std::vector<char32_t> DecodeUtf8(std::string_view text, std::size_t limit) {
    std::vector<char32_t> out;
    out.reserve(std::min(text.size(), limit));
    std::size_t i = 0;
    while (i < text.size() && out.size() < limit) {
        const auto b = static_cast<std::uint8_t>(text[i]);
        int extra = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
            least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
            least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
            least = 0x10000;
        } else {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        int taken = 0;
        while (taken < extra && i + 1 + static_cast<std::size_t>(taken) < text.size()) {
            const auto next =
                static_cast<std::uint8_t>(text[i + 1 + static_cast<std::size_t>(taken)]);
            // The byte that breaks the sequence is not consumed, so it is decoded afresh: E2 41
            // gives U+FFFD and then "A".
            if ((next & 0xC0) != 0x80) {
                break;
            }
            c = (c << 6) | (next & 0x3F);
            ++taken;
        }
        // The test against `least` refuses overlong forms: C0 80 decodes to 0, below 0x80, so its
        // two bytes become one U+FFFD.
        if (taken < extra || c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            // The lead byte and the continuation bytes read with it stand for one bad character.
            out.push_back(kReplacementCharacter);
            i += 1 + static_cast<std::size_t>(taken);
            continue;
        }
        out.push_back(c);
        i += 1 + static_cast<std::size_t>(extra);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = kReplacementCharacter;
    }
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // Six bits go in each continuation byte and the rest in the lead: U+20AC becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(const std::vector<char32_t>& chars) {
    std::string out;
    out.reserve(chars.size());
    for (const char32_t c : chars) {
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace vantrel::ui
