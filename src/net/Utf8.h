// UTF-8 conversion of message text: repairing received bytes and normalising host strings
// (which may carry encoded UTF-16 surrogates) before they go on the wire.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vantrel::utf8 {

/// @brief True when `bytes` are standard UTF-8 already (`AppendDecoded` would copy them as they
/// are).
bool IsWellFormed(std::span<const unsigned char> bytes);

/// @brief Appends `bytes` to `out` as standard UTF-8, each malformed sequence replaced by U+FFFD.
void AppendDecoded(std::span<const unsigned char> bytes, std::string& out);

/// @brief Result of `Encode`: false when the text holds an unpaired surrogate.
struct EncodeResult {
    bool ok = true;
};

/// @brief Appends the standard UTF-8 form of host text `text` to `out`. Encoded surrogate pairs
/// become one 4-byte sequence and malformed bytes become U+FFFD. An unpaired surrogate becomes
/// U+FFFD when `rejectUnpaired` is false; otherwise nothing is appended and the result is false.
EncodeResult Encode(std::string_view text, bool rejectUnpaired, std::string& out);

/// @brief Byte count of the standard UTF-8 form of `text` (unpaired surrogates as U+FFFD).
std::size_t EncodedLength(std::string_view text);

}  // namespace vantrel::utf8
