// UTF-8 for the text toolkit: decoding with replacement (a malformed byte becomes U+FFFD and
// decoding goes on), encoding, and the UTF-16 length by which text positions are counted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::ui {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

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

}  // namespace vantrel::ui
