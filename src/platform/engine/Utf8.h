// UTF-8 for the engine and its UI toolkit: one strict decoder (no overlong forms, no encoded
// surrogates, nothing above U+10FFFF; each malformed part becomes U+FFFD and decoding goes on),
// one encoder, and the UTF-16 length by which text positions are counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// @brief Decodes the character at `text[i]` and moves `i` past it. A malformed sequence gives
/// U+FFFD and moves past the longest prefix that could have begun a valid one (at least one
/// byte), so "E0 80 80" is three replacement characters.
char32_t DecodeUtf8At(std::string_view text, std::size_t& i);
/// @brief The characters of `text`; at most `limit` of them.
std::vector<char32_t> DecodeUtf8(std::string_view text, std::size_t limit = SIZE_MAX);
/// @brief Appends `c` as UTF-8 (surrogates and values past U+10FFFF as U+FFFD).
void AppendUtf8(std::string& out, char32_t c);
/// @brief `chars` as UTF-8.
std::string EncodeUtf8(const std::vector<char32_t>& chars);
/// @brief UTF-16 units of one character: 2 beyond the basic plane, else 1.
constexpr int Utf16Length(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

}  // namespace vantrel::engine
