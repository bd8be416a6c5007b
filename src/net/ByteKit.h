// Static encoders and decoders working in place on a byte array: big-endian numbers, the 1/2/4-byte
// length scheme, the per-unit UTF-8 variant of UTF-16 text and ISO 8859-1 text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::net {

/// @brief Byte-array codecs; every access is checked against the array (`std::out_of_range`).
class ByteKit {
  public:
    /// @brief Largest value of the length scheme (0x1FFFFFFF).
    static constexpr std::int32_t kMaxLength = 0x1FFFFFFF;

    using Bytes = std::span<const std::uint8_t>;
    using MutableBytes = std::span<std::uint8_t>;

    static bool readBoolean(Bytes bytes, std::int32_t pos);
    static std::int8_t readByte(Bytes bytes, std::int32_t pos);
    static std::uint8_t readUnsignedByte(Bytes bytes, std::int32_t pos);
    static std::int16_t readShort(Bytes bytes, std::int32_t pos);
    static std::int32_t readUnsignedShort(Bytes bytes, std::int32_t pos);
    static char16_t readChar(Bytes bytes, std::int32_t pos);
    static std::int32_t readInt(Bytes bytes, std::int32_t pos);
    static std::int64_t readLong(Bytes bytes, std::int32_t pos);
    static float readFloat(Bytes bytes, std::int32_t pos);
    static double readDouble(Bytes bytes, std::int32_t pos);

    static void writeBoolean(bool v, MutableBytes bytes, std::int32_t pos);
    static void writeByte(std::int8_t v, MutableBytes bytes, std::int32_t pos);
    static void writeShort(std::int16_t v, MutableBytes bytes, std::int32_t pos);
    static void writeChar(char16_t v, MutableBytes bytes, std::int32_t pos);
    static void writeInt(std::int32_t v, MutableBytes bytes, std::int32_t pos);
    static void writeLong(std::int64_t v, MutableBytes bytes, std::int32_t pos);
    static void writeFloat(float v, MutableBytes bytes, std::int32_t pos);
    static void writeDouble(double v, MutableBytes bytes, std::int32_t pos);

    /// @brief Size (1, 2 or 4) of the length field whose first byte is `b`; 0 when `b` cannot
    /// start one.
    static std::int32_t fieldSize(std::uint8_t b) {
        return b >= 0x80 ? 1 : b >= 0x40 ? 2 : b >= 0x20 ? 4 : 0;
    }
    /// @brief Size (1, 2 or 4) of the length field whose first byte is `b`.
    static std::int32_t getReadLength(std::uint8_t b);
    /// @brief Decodes the length field at `pos`.
    static std::int32_t readLength(Bytes data, std::int32_t pos);
    /// @brief Size that `writeLength` uses for `len`.
    static std::int32_t getWriteLength(std::int32_t len);
    /// @brief Encodes `len` at `pos` in the shortest form; returns the bytes used.
    static std::int32_t writeLength(std::int32_t len, MutableBytes bytes, std::int32_t pos);

    /// @brief The bytes as ISO 8859-1 characters.
    static std::u16string readISO8859_1(Bytes data);
    static std::u16string readISO8859_1(Bytes data, std::int32_t pos, std::int32_t len);

    /// @brief Decodes `length` bytes of the UTF-8 variant into `array`; returns the units written,
    /// 0 when `length` <= 0, -1 when the bytes are malformed.
    static std::int32_t readUTF(Bytes data, std::int32_t pos, std::int32_t length,
                                std::span<char16_t> array);
    /// @brief The same as a string; no value when malformed.
    static std::optional<std::u16string> readUTF(Bytes data);
    static std::optional<std::u16string> readUTF(Bytes data, std::int32_t pos, std::int32_t length);

    /// @brief Byte count of the UTF-8 variant of the units [index, len) of `chars`.
    static std::int32_t getUTFLength(std::u16string_view chars, std::int32_t index,
                                     std::int32_t len);
    /// @brief The UTF-8 variant of the whole string.
    static std::vector<std::uint8_t> writeUTF(std::u16string_view str);
    /// @brief The UTF-8 variant of the units [index, len).
    static std::vector<std::uint8_t> writeUTF(std::u16string_view str, std::int32_t index,
                                              std::int32_t len);
    /// @brief Stores the UTF-8 variant of the units [index, len) into `data` from `pos`.
    static void writeUTF(std::u16string_view chars, std::int32_t index, std::int32_t len,
                         MutableBytes data, std::int32_t pos);
};

}  // namespace vantrel::net
