// UTF-8 decoding with replacement of malformed input, and encoding of host strings.
#include "net/Utf8.h"

#include <cstdint>
#include <cstring>

namespace vantrel::utf8 {
namespace {

// Checks, repairs and re-encodes UTF-8, with ScanOne as the single decoder behind every public
// function. Each caller loops over the remaining bytes, asks ScanOne for one unit and advances by
// the size it reports, which is at least 1 even on failure, so the loops end. Received bytes are
// scanned with surrogates refused; Encode lets them through so that it can join pairs. Malformed
// input becomes this three-byte form of U+FFFD.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// One scanned unit of the input: a code point (or surrogate) and the bytes it took.
struct Scan {
    std::uint32_t cp = 0;  // meaningful when valid
    std::size_t size = 1;  // bytes consumed; on failure, the maximal malformed prefix
    bool valid = false;
};

bool IsTrail(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Scans one sequence at `p`. With `allowSurrogates`, ED A0..BF xx yields a surrogate code point.
Scan ScanOne(const unsigned char* p, std::size_t n, bool allowSurrogates) {
    // Reads the first byte unconditionally, so callers must pass n > 0.
    const unsigned char b = p[0];
    if (b < 0x80) {
        return {b, 1, true};
    }
    std::size_t len = 0;
    std::uint32_t cp = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII. They fall to
    // the last branch with stray trail bytes and F5..FF, and cost one byte each.
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        cp = b & 0x0F;
        // The narrowed second byte rejects bad values before they are built: after E0 it stops
        // overlong forms, after ED it stops D800..DFFF.
        if (b == 0xE0) {
            lo = 0xA0;
        } else if (b == 0xED && !allowSurrogates) {
            hi = 0x9F;
        }
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        cp = b & 0x07;
        // Likewise, 90 is the lowest second byte after F0 that is not overlong, and 8F the highest
        // after F4 that stays within 10FFFF.
        if (b == 0xF0) {
            lo = 0x90;
        } else if (b == 0xF4) {
            hi = 0x8F;
        }
    } else {
        return {};
    }
    // The second byte has a narrowed range; later ones are any trail byte.
    for (std::size_t i = 1; i < len; ++i) {
        if (i >= n) {
            return {0, i, false};
        }
        const unsigned char c = p[i];
        const bool ok = i == 1 ? (c >= lo && c <= hi) : IsTrail(c);
        if (!ok) {
            // The offending byte is not consumed, since it may start a valid unit. E2 82 41 fails
            // at i = 2 with size 2, and the next scan then reads 41 as "A".
            return {0, i, false};
        }
        // Each trail byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, len, true};
}

bool IsHigh(std::uint32_t cp) {
    return cp >= 0xD800 && cp <= 0xDBFF;
}
bool IsLow(std::uint32_t cp) {
    return cp >= 0xDC00 && cp <= 0xDFFF;
}

// Picks the shortest form by range and does no checking, so surrogates must be handled before the
// call. 0x1F600 gives F0 9F 98 80.
void AppendCodePoint(std::uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// The word of type W at `p`, unaligned.
template <typename W>
W Word(const unsigned char* p) {
    W w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// True when every byte is below 0x80. The last word is read where it ends at the last byte, over
// bytes seen already, so that short texts (the most of message text) take no loop.
bool IsAscii(const unsigned char* p, std::size_t n) {
    if (n >= 8) {
        auto seen = Word<std::uint64_t>(p + n - 8);
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            seen |= Word<std::uint64_t>(p + i);
        }
        return (seen & 0x8080808080808080ULL) == 0;
    }
    if (n >= 4) {
        return ((Word<std::uint32_t>(p) | Word<std::uint32_t>(p + n - 4)) & 0x80808080U) == 0;
    }
    if (n >= 2) {
        return ((Word<std::uint16_t>(p) | Word<std::uint16_t>(p + n - 2)) & 0x8080U) == 0;
    }
    return n == 0 || p[0] < 0x80;
}

}  // namespace

bool IsWellFormed(std::span<const unsigned char> bytes) {
    const unsigned char* p = bytes.data();
    std::size_t n = bytes.size();
    if (IsAscii(p, n)) {
        return true;
    }
    while (n > 0) {
        // Runs of plain ASCII eight bytes at a time.
        if (std::uint64_t word = 0; n >= sizeof word) {
            std::memcpy(&word, p, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                p += sizeof word;
                n -= sizeof word;
                continue;
            }
        }
        if (*p < 0x80) {
            ++p;
            --n;
            continue;
        }
        const Scan s = ScanOne(p, n, false);
        if (!s.valid) {
            return false;
        }
        p += s.size;
        n -= s.size;
    }
    return true;
}

void AppendDecoded(std::span<const unsigned char> bytes, std::string& out) {
    const unsigned char* p = bytes.data();
    std::size_t n = bytes.size();
    out.reserve(out.size() + n);
    while (n > 0) {
        // Copy runs of plain ASCII in one go; most message text is ASCII.
        std::size_t run = 0;
        while (run < n && p[run] < 0x80) {
            ++run;
        }
        out.append(reinterpret_cast<const char*>(p), run);
        p += run;
        n -= run;
        // Input that ends in ASCII leaves nothing to scan, and ScanOne must not be called with
        // zero bytes.
        if (n == 0) {
            break;
        }
        const Scan s = ScanOne(p, n, false);
        if (s.valid) {
            out.append(reinterpret_cast<const char*>(p), s.size);
        } else {
            // One replacement stands for one malformed prefix. An encoded surrogate such as ED A0
            // 80 fails at its second byte, so its three bytes give three replacements here,
            // whereas Encode sees one unit and writes one.
            out.append(kReplacement);
        }
        p += s.size;
        n -= s.size;
    }
}

EncodeResult Encode(std::string_view text, bool rejectUnpaired, std::string& out) {
    // Remembers where this call's output begins, so that a rejection can undo it without touching
    // what the caller already had in `out`.
    const std::size_t start = out.size();
    const unsigned char* p = Bytes(text);
    std::size_t n = text.size();
    out.reserve(out.size() + n);
    while (n > 0) {
        if (*p < 0x80) {
            out.push_back(static_cast<char>(*p));
            ++p;
            --n;
            continue;
        }
        const Scan s = ScanOne(p, n, true);
        p += s.size;
        n -= s.size;
        if (!s.valid) {
            out.append(kReplacement);
            continue;
        }
        if (IsHigh(s.cp) && n > 0) {
            const Scan next = ScanOne(p, n, true);
            if (next.valid && IsLow(next.cp)) {
                // The high half gives the upper ten bits and the low half the lower ten. D83D and
                // DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600, so six input bytes become four. If
                // the next unit is not a low surrogate it stays unconsumed and the main loop scans
                // it again.
                AppendCodePoint(0x10000 + ((s.cp - 0xD800) << 10) + (next.cp - 0xDC00), out);
                p += next.size;
                n -= next.size;
                continue;
            }
        }
        if (IsHigh(s.cp) || IsLow(s.cp)) {
            if (rejectUnpaired) {
                out.resize(start);
                return {false};
            }
            out.append(kReplacement);
            continue;
        }
        AppendCodePoint(s.cp, out);
    }
    return {true};
}

std::size_t EncodedLength(std::string_view text) {
    // Plain UTF-8 without surrogates is its own encoding: count it without copying.
    const unsigned char* p = Bytes(text);
    std::size_t n = text.size();
    while (n > 0) {
        const Scan s = ScanOne(p, n, false);
        if (!s.valid) {
            // The first malformed unit or surrogate ends the shortcut, because replacement and
            // pairing change the length. The whole text is then encoded from its start and
            // measured.
            std::string out;
            Encode(text, false, out);
            return out.size();
        }
        p += s.size;
        n -= s.size;
    }
    return text.size();
}

}  // namespace vantrel::utf8
