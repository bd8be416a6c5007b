// UTF-8 decoding and encoding.
#include "platform/engine/Utf8.h"

#include <algorithm>

namespace vantrel::engine {

char32_t DecodeUtf8At(std::string_view s, std::size_t& i) {
    // The caller must ensure i < s.size(). The lead byte is consumed before any check, so each
    // call advances and a decoding loop ends.
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // C0 and C1 could only begin overlong forms, and leads above F4 only values past U+10FFFF, so
    // these ranges leave them out, as they do stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1Fu, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, cp = lead & 0x0Fu, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07u, min = 0x10000;
    } else {
        return kReplacementCharacter;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) {
            return kReplacementCharacter;
        }
        const auto next = static_cast<unsigned char>(s[i]);
        // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
        const char32_t grown = (cp << 6) | (next & 0x3Fu);
        // Reject as soon as the prefix can no longer be valid, leaving the bad byte unread.
        const bool badSecond =
            k == 0 && ((lead == 0xE0 && grown < 0x20) || (lead == 0xED && grown >= 0x360) ||
                       (lead == 0xF0 && grown < 0x10) || (lead == 0xF4 && grown >= 0x110));
        // The second-byte bounds are the forbidden code points shifted right by the bits still to
        // come. ED A0 gives 0x360, which is 0xD800 >> 6, the first surrogate.
        if ((next & 0xC0u) != 0x80u || badSecond) {
            return kReplacementCharacter;
        }
        cp = grown;
        ++i;
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kReplacementCharacter;
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = kReplacementCharacter;
    }
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 splits into 3 and 0x29, giving C3 A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::vector<char32_t> DecodeUtf8(std::string_view text, std::size_t limit) {
    std::vector<char32_t> out;
    // A character takes at least one byte, so the text's size bounds the count. The minimum also
    // keeps the default limit of SIZE_MAX from being reserved.
    out.reserve(std::min(text.size(), limit));
    std::size_t i = 0;
    while (i < text.size() && out.size() < limit) {
        out.push_back(DecodeUtf8At(text, i));
    }
    return out;
}

std::string EncodeUtf8(const std::vector<char32_t>& chars) {
    std::string out;
    out.reserve(chars.size());
    for (const char32_t c : chars) {
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace vantrel::engine
