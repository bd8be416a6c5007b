// In-place byte-array codecs with bounds checks on every access.
#include "net/ByteKit.h"

#include <cstring>
#include <stdexcept>

#include "net/Converter.h"

namespace vantrel::net {
namespace {

// Checks that [pos, pos + n) lies inside an array of `size` bytes (or units).
void CheckRange(std::size_t size, std::int64_t pos, std::int64_t n) {
    // The parameters are 64-bit, so a 32-bit position plus a size cannot overflow before the
    // comparison. With size 4, pos 2 and n 4 the sum is 6 and the check throws. An empty range at
    // the very end (pos 4, n 0) passes.
    if (pos < 0 || n < 0 || pos + n > static_cast<std::int64_t>(size)) {
        throw std::out_of_range("ByteKit index out of range: " + std::to_string(pos) + "+" +
                                std::to_string(n) + " of " + std::to_string(size));
    }
}

// Copies through memcpy, so `pos` needs no alignment for T. The range check has to come first,
// because memcpy has none of its own.
template <typename T>
T ReadBig(ByteKit::Bytes bytes, std::int32_t pos) {
    CheckRange(bytes.size(), pos, sizeof(T));
    T v;
    std::memcpy(&v, bytes.data() + pos, sizeof v);
    return Converter::ToBig(v);
}

template <typename T>
void WriteBig(T v, ByteKit::MutableBytes bytes, std::int32_t pos) {
    CheckRange(bytes.size(), pos, sizeof(T));
    // The same conversion serves reading and writing, because reversing the byte order twice gives
    // the original value back.
    const T big = Converter::ToBig(v);
    std::memcpy(bytes.data() + pos, &big, sizeof big);
}

// Bytes one UTF-16 unit takes when encoded. Unit 0 fails the first test and takes two bytes (C0
// 80), so encoded text never contains a zero byte. Surrogates are not paired up: each half counts
// as a unit of its own and takes three bytes.
int UnitSize(char16_t c) {
    if (c >= 0x0001 && c <= 0x007F) {
        return 1;
    }
    return c <= 0x07FF ? 2 : 3;
}

}  // namespace

bool ByteKit::readBoolean(Bytes bytes, std::int32_t pos) {
    // Any non-zero byte reads as true, not just the 1 that writeBoolean stores.
    return readUnsignedByte(bytes, pos) != 0;
}

std::int8_t ByteKit::readByte(Bytes bytes, std::int32_t pos) {
    return static_cast<std::int8_t>(readUnsignedByte(bytes, pos));
}

std::uint8_t ByteKit::readUnsignedByte(Bytes bytes, std::int32_t pos) {
    CheckRange(bytes.size(), pos, 1);
    return bytes[static_cast<std::size_t>(pos)];
}

std::int16_t ByteKit::readShort(Bytes bytes, std::int32_t pos) {
    return ReadBig<std::int16_t>(bytes, pos);
}

std::int32_t ByteKit::readUnsignedShort(Bytes bytes, std::int32_t pos) {
    // Reading as an unsigned type keeps the widening to 32 bits from extending the sign: FF FE
    // gives 65534 here, while readShort gives -2.
    return ReadBig<std::uint16_t>(bytes, pos);
}

char16_t ByteKit::readChar(Bytes bytes, std::int32_t pos) {
    return static_cast<char16_t>(ReadBig<std::uint16_t>(bytes, pos));
}

std::int32_t ByteKit::readInt(Bytes bytes, std::int32_t pos) {
    return ReadBig<std::int32_t>(bytes, pos);
}

std::int64_t ByteKit::readLong(Bytes bytes, std::int32_t pos) {
    return ReadBig<std::int64_t>(bytes, pos);
}

float ByteKit::readFloat(Bytes bytes, std::int32_t pos) {
    return ReadBig<float>(bytes, pos);
}

double ByteKit::readDouble(Bytes bytes, std::int32_t pos) {
    return ReadBig<double>(bytes, pos);
}

void ByteKit::writeBoolean(bool v, MutableBytes bytes, std::int32_t pos) {
    writeByte(v ? 1 : 0, bytes, pos);
}

void ByteKit::writeByte(std::int8_t v, MutableBytes bytes, std::int32_t pos) {
    CheckRange(bytes.size(), pos, 1);
    bytes[static_cast<std::size_t>(pos)] = static_cast<std::uint8_t>(v);
}

void ByteKit::writeShort(std::int16_t v, MutableBytes bytes, std::int32_t pos) {
    WriteBig(v, bytes, pos);
}

void ByteKit::writeChar(char16_t v, MutableBytes bytes, std::int32_t pos) {
    WriteBig(static_cast<std::uint16_t>(v), bytes, pos);
}

void ByteKit::writeInt(std::int32_t v, MutableBytes bytes, std::int32_t pos) {
    WriteBig(v, bytes, pos);
}

void ByteKit::writeLong(std::int64_t v, MutableBytes bytes, std::int32_t pos) {
    WriteBig(v, bytes, pos);
}

void ByteKit::writeFloat(float v, MutableBytes bytes, std::int32_t pos) {
    WriteBig(v, bytes, pos);
}

void ByteKit::writeDouble(double v, MutableBytes bytes, std::int32_t pos) {
    WriteBig(v, bytes, pos);
}

// Throwing counterpart of fieldSize: a first byte below 0x20 starts no length field and raises
// invalid_argument instead of giving 0.
std::int32_t ByteKit::getReadLength(std::uint8_t b) {
    if (const std::int32_t size = fieldSize(b); size != 0) {
        return size;
    }
    const std::string n = std::to_string(b);
    throw std::invalid_argument("ByteKit getReadLength, invalid number:" + n + " b" + n);
}

// The first byte alone tells the width of the field. The tests must run from the highest threshold
// down, since each one relies on the previous having failed. A field cut off by the end of the
// array throws out_of_range from the inner read.
std::int32_t ByteKit::readLength(Bytes data, std::int32_t pos) {
    const std::uint8_t b = readUnsignedByte(data, pos);
    if (b >= 0x80) {
        return b - 0x80;
    }
    if (b >= 0x40) {
        // The wider read starts at `pos` again, so it includes the marker bit, which the
        // subtraction removes: 40 80 reads as 0x4080 and gives 128. A longer form than needed is
        // accepted too, so 40 05 gives 5.
        return ReadBig<std::uint16_t>(data, pos) - 0x4000;
    }
    if (b >= 0x20) {
        // The first byte is 0x20..0x3F here, so the 32-bit value is positive and the result lies
        // in 0..kMaxLength. For example, 20 00 40 00 gives 16384.
        return ReadBig<std::int32_t>(data, pos) - 0x20000000;
    }
    throw std::invalid_argument("ByteKit readLength, invalid number:" + std::to_string(b));
}

// The thresholds must stay the same as in writeLength, or space reserved from this result would
// not fit the field written. 127 takes one byte, 128 to 16383 take two, and anything larger takes
// four.
std::int32_t ByteKit::getWriteLength(std::int32_t len) {
    if (len < 0 || len > kMaxLength) {
        throw std::invalid_argument("ByteKit getWriteLength, invalid len:" + std::to_string(len));
    }
    if (len <= 127) {
        return 1;
    }
    return len < 0x4000 ? 2 : 4;
}

std::int32_t ByteKit::writeLength(std::int32_t len, MutableBytes bytes, std::int32_t pos) {
    // Above kMaxLength the sum with 0x20000000 would reach 0x40000000, whose first byte reads back
    // as the marker of a two-byte field.
    if (len < 0 || len > kMaxLength) {
        throw std::invalid_argument("ByteKit writeLength, invalid len:" + std::to_string(len));
    }
    if (len <= 127) {
        // 0x80 + 127 is 255, the largest one-byte field. The cast to a signed byte keeps the bit
        // pattern, and writeByte turns it back into an unsigned one.
        writeByte(static_cast<std::int8_t>(0x80 + len), bytes, pos);
        return 1;
    }
    if (len < 0x4000) {
        // The largest length here, 0x3FFF, becomes 0x7FFF, so the first byte stays below 0x80 and
        // cannot be taken for a one-byte field.
        WriteBig(static_cast<std::uint16_t>(0x4000 + len), bytes, pos);
        return 2;
    }
    WriteBig(static_cast<std::int32_t>(0x20000000 + len), bytes, pos);
    return 4;
}

std::u16string ByteKit::readISO8859_1(Bytes data) {
    return readISO8859_1(data, 0, static_cast<std::int32_t>(data.size()));
}

std::u16string ByteKit::readISO8859_1(Bytes data, std::int32_t pos, std::int32_t len) {
    // This also rejects a negative `len`, which would otherwise put the end iterator before the
    // start.
    CheckRange(data.size(), pos, len);
    const auto first = data.begin() + pos;
    // Each byte widens to one unit of the same value, so E9 becomes U+00E9 and no input is
    // malformed.
    return {first, first + len};
}

std::int32_t ByteKit::readUTF(Bytes data, std::int32_t pos, std::int32_t length,
                              std::span<char16_t> array) {
    // This precedes the range check, so an empty or negative length gives 0 whatever `pos` is.
    if (length <= 0) {
        return 0;
    }
    CheckRange(data.size(), pos, length);
    const std::int64_t end = static_cast<std::int64_t>(pos) + length;
    std::int64_t i = pos;
    std::int32_t count = 0;
    const auto at = [&](std::int64_t k) { return data[static_cast<std::size_t>(k)]; };
    // A continuation byte has the top bits 10. The callers test the remaining length first, so `k`
    // stays inside the checked range.
    const auto trail = [&](std::int64_t k) { return (at(k) & 0xC0) == 0x80; };
    while (i < end) {
        const std::uint8_t b = at(i);
        char16_t unit = 0;
        if (b < 0x80) {
            unit = b;
            i += 1;
        } else if ((b & 0xE0) == 0xC0) {
            // A sequence cut off by `end` is malformed even if the array goes on behind it. Units
            // decoded before the failure stay in `array`.
            if (end - i < 2 || !trail(i + 1)) {
                return -1;
            }
            // Five bits of the lead and six of the trail: C3 A9 gives 0xC0 | 0x29 = 0xE9. C0 80
            // gives unit 0, the form writeUTF uses for it.
            unit = static_cast<char16_t>(((b & 0x1F) << 6) | (at(i + 1) & 0x3F));
            i += 2;
        } else if ((b & 0xF0) == 0xE0) {
            if (end - i < 3 || !trail(i + 1) || !trail(i + 2)) {
                return -1;
            }
            // Four, six and six bits: E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC. Surrogate
            // values pass through unchanged, which is how pairs written as two three-byte
            // sequences come back.
            unit = static_cast<char16_t>(((b & 0x0F) << 12) | ((at(i + 1) & 0x3F) << 6) |
                                         (at(i + 2) & 0x3F));
            i += 3;
        } else {
            // Stray continuation bytes and leads from F0 up end here, so standard four-byte UTF-8
            // is rejected as malformed.
            return -1;
        }
        // A destination that is too small throws instead of returning -1, which is kept for bad
        // input.
        CheckRange(array.size(), count, 1);
        array[static_cast<std::size_t>(count++)] = unit;
    }
    return count;
}

std::optional<std::u16string> ByteKit::readUTF(Bytes data) {
    return readUTF(data, 0, static_cast<std::int32_t>(data.size()));
}

std::optional<std::u16string> ByteKit::readUTF(Bytes data, std::int32_t pos, std::int32_t length) {
    // A unit takes at least one byte, so `length` units always suffice.
    std::u16string out(static_cast<std::size_t>(length > 0 ? length : 0), u'\0');
    const std::int32_t n = readUTF(data, pos, length, out);
    if (n < 0) {
        return std::nullopt;
    }
    // Multi-byte sequences yield fewer units than bytes, so the unused tail is cut off.
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::int32_t ByteKit::getUTFLength(std::u16string_view chars, std::int32_t index,
                                   std::int32_t len) {
    // `len` is the end index, not a count: index 2 and len 5 cover three units. An `index` beyond
    // `len` makes the difference negative and throws.
    CheckRange(chars.size(), index, static_cast<std::int64_t>(len) - index);
    std::int32_t n = 0;
    for (std::int32_t i = index; i < len; ++i) {
        n += UnitSize(chars[static_cast<std::size_t>(i)]);
    }
    return n;
}

std::vector<std::uint8_t> ByteKit::writeUTF(std::u16string_view str) {
    return writeUTF(str, 0, static_cast<std::int32_t>(str.size()));
}

std::vector<std::uint8_t> ByteKit::writeUTF(std::u16string_view str, std::int32_t index,
                                            std::int32_t len) {
    // Measuring first gives the exact size, so the write below fills the vector with nothing left
    // over.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(getUTFLength(str, index, len)));
    writeUTF(str, index, len, out, 0);
    return out;
}

void ByteKit::writeUTF(std::u16string_view chars, std::int32_t index, std::int32_t len,
                       MutableBytes data, std::int32_t pos) {
    // One check covers the whole output before the first byte is stored, so a target that is too
    // small is left untouched. The unchecked iterator writes below depend on it, and getUTFLength
    // checks the source range on the way.
    CheckRange(data.size(), pos, getUTFLength(chars, index, len));
    auto out = data.begin() + pos;
    for (std::int32_t i = index; i < len; ++i) {
        const char16_t c = chars[static_cast<std::size_t>(i)];
        // The same UnitSize that produced the checked total picks the branch, so the bytes written
        // match the bytes measured.
        switch (UnitSize(c)) {
            case 1:
                *out++ = static_cast<std::uint8_t>(c);
                break;
            // Unit 0 comes here as well and becomes C0 80.
            case 2:
                *out++ = static_cast<std::uint8_t>(0xC0 | ((c >> 6) & 0x1F));
                *out++ = static_cast<std::uint8_t>(0x80 | (c & 0x3F));
                break;
            // 0x20AC becomes E2 82 AC. The shift by 12 leaves at most four bits, so the lead needs
            // no mask.
            default:
                *out++ = static_cast<std::uint8_t>(0xE0 | (c >> 12));
                *out++ = static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F));
                *out++ = static_cast<std::uint8_t>(0x80 | (c & 0x3F));
                break;
        }
    }
}

}  // namespace vantrel::net
