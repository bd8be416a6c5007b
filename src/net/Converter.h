// Byte-order conversion between the machine the host runs on and the wire's big-endian order.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace vantrel::net {

/// @brief Static byte-order functions; floating-point values swap the bytes of their bit pattern.
class Converter {
  public:
    /// @brief On a little-endian machine the byte-reversed value, else the value unchanged.
    static std::int32_t GetBigEndian(std::int32_t v) { return ToBig(v); }
    static std::uint16_t GetBigEndian(std::uint16_t v) { return ToBig(v); }
    static std::uint32_t GetBigEndian(std::uint32_t v) { return ToBig(v); }
    static std::int64_t GetBigEndian(std::int64_t v) { return ToBig(v); }
    static double GetBigEndian(double v) { return ToBig(v); }
    static float GetBigEndian(float v) { return ToBig(v); }

    /// @brief On a big-endian machine the byte-reversed value, else the value unchanged.
    static std::int32_t GetLittleEndian(std::int32_t v) { return ToLittle(v); }
    static std::uint32_t GetLittleEndian(std::uint32_t v) { return ToLittle(v); }
    static std::uint16_t GetLittleEndian(std::uint16_t v) { return ToLittle(v); }
    static double GetLittleEndian(double v) { return ToLittle(v); }

    /// @brief The byte-reversed value on any machine.
    static std::int32_t swapByteOrder(std::int32_t v) { return Swap(v); }
    static std::int64_t swapByteOrder(std::int64_t v) { return Swap(v); }
    static std::uint16_t swapByteOrder(std::uint16_t v) { return Swap(v); }
    static std::uint32_t swapByteOrder(std::uint32_t v) { return Swap(v); }
    static double swapByteOrder(double v) { return Swap(v); }

    /// @brief Generic byte reversal of any trivially copyable value.
    template <typename T>
    static T Swap(T v) {
        auto bytes = std::bit_cast<std::array<unsigned char, sizeof(T)>>(v);
        std::reverse(bytes.begin(), bytes.end());
        return std::bit_cast<T>(bytes);
    }
    /// @brief Host order to big-endian (and back: the conversion is its own inverse).
    template <typename T>
    static T ToBig(T v) {
        if constexpr (std::endian::native == std::endian::little) {
            return Swap(v);
        } else {
            return v;
        }
    }
    /// @brief Host order to little-endian (and back).
    template <typename T>
    static T ToLittle(T v) {
        if constexpr (std::endian::native == std::endian::big) {
            return Swap(v);
        } else {
            return v;
        }
    }
};

}  // namespace vantrel::net
