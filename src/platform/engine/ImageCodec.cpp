// Picks the PNG or JPEG decoder by the file's signature.
#include "platform/engine/ImageCodec.h"

#include <algorithm>

#include "platform/engine/ImageFormats.h"

namespace vantrel::engine {
namespace {

bool HasPixels(const RgbaImage& image) {
    return image.width >= 1 && image.height >= 1 &&
           image.rgba.size() ==
               static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

}  // namespace

bool ImageLimits::Admit(ImageSize size) const {
    return size.width >= 1 && size.height >= 1 && size.width <= maxSide && size.height <= maxSide &&
           static_cast<long long>(size.width) * size.height <= maxPixels;
}

std::optional<ImageSize> ProbeImageSize(std::span<const std::uint8_t> encoded) {
    if (png::HasSignature(encoded)) {
        return png::Probe(encoded);
    }
    if (jpeg::HasSignature(encoded)) {
        return jpeg::Probe(encoded);
    }
    return std::nullopt;
}

std::optional<RgbaImage> DecodeImage(std::span<const std::uint8_t> encoded, ImageLimits limits) {
    if (png::HasSignature(encoded)) {
        return png::Decode(encoded, limits);
    }
    if (jpeg::HasSignature(encoded)) {
        return jpeg::Decode(encoded, limits);
    }
    return std::nullopt;
}

std::vector<std::uint8_t> EncodePng(const RgbaImage& image) {
    if (!HasPixels(image)) {
        return {};
    }
    return png::Encode({image.rgba.data(), static_cast<std::ptrdiff_t>(image.width) * 4,
                        image.width, image.height});
}

std::vector<std::uint8_t> EncodePngRows(RgbaRows rows) {
    if (rows.top == nullptr || rows.width < 1 || rows.height < 1) {
        return {};
    }
    return png::Encode(rows);
}

std::vector<std::uint8_t> EncodeJpeg(const RgbaImage& image, int quality) {
    if (!HasPixels(image)) {
        return {};
    }
    return jpeg::Encode(image, std::clamp(quality, 1, 100));
}

}  // namespace vantrel::engine
