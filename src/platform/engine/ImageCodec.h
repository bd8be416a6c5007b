// Image files in memory: the size a PNG or JPEG header declares, decoding to RGBA bytes and
// encoding RGBA bytes as PNG or JPEG. Rows run top row first, as in the files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vantrel::engine {

/// @brief An image's size in pixels.
struct ImageSize {
    int width = 0;
    int height = 0;
};

/// @brief The largest image a decode accepts: each side and the pixel count.
struct ImageLimits {
    int maxSide = 0;
    long long maxPixels = 0;
    bool Admit(ImageSize size) const;
};

/// @brief Pixels as RGBA bytes, four per pixel, top row first.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// @brief RGBA rows in memory, four bytes per pixel: the top row at `top`, each row below it
/// `stride` bytes further on (negative for pixels kept bottom row first).
struct RgbaRows {
    const std::uint8_t* top = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
};

/// @brief The size the header of PNG or JPEG bytes declares; nothing when the bytes are
/// neither or the header is unreadable. Reads the header only.
std::optional<ImageSize> ProbeImageSize(std::span<const std::uint8_t> encoded);
/// @brief Decodes PNG or JPEG bytes; nothing when they are unreadable or their header declares
/// an image beyond `limits` (checked before any pixel memory is taken).
std::optional<RgbaImage> DecodeImage(std::span<const std::uint8_t> encoded, ImageLimits limits);
/// @brief `image` as an 8-bit RGBA PNG, quickly compressed; empty when it has no pixels
/// (or `rgba` does not hold four bytes for each).
std::vector<std::uint8_t> EncodePng(const RgbaImage& image);
/// @brief The same for rows laid out anywhere in memory; empty when there are no pixels.
std::vector<std::uint8_t> EncodePngRows(RgbaRows rows);
/// @brief `image` as a JPEG of `quality` (clamped to 1..100); alpha is dropped; empty as for
/// EncodePng.
std::vector<std::uint8_t> EncodeJpeg(const RgbaImage& image, int quality);

}  // namespace vantrel::engine
