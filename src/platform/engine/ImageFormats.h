// The PNG and JPEG halves of ImageCodec.h, one per library.
#pragma once

#include <cstdlib>

#include "platform/engine/ImageCodec.h"

namespace vantrel::engine {

/// Frees memory the C libraries allocated for us.
struct FreeWithC {
    void operator()(void* memory) const { std::free(memory); }
};

}  // namespace vantrel::engine

namespace vantrel::engine::png {

bool HasSignature(std::span<const std::uint8_t> encoded);
std::optional<ImageSize> Probe(std::span<const std::uint8_t> encoded);
std::optional<RgbaImage> Decode(std::span<const std::uint8_t> encoded, ImageLimits limits);
std::vector<std::uint8_t> Encode(const RgbaRows& rows);

}  // namespace vantrel::engine::png

namespace vantrel::engine::jpeg {

bool HasSignature(std::span<const std::uint8_t> encoded);
std::optional<ImageSize> Probe(std::span<const std::uint8_t> encoded);
std::optional<RgbaImage> Decode(std::span<const std::uint8_t> encoded, ImageLimits limits);
std::vector<std::uint8_t> Encode(const RgbaImage& image, int quality);

}  // namespace vantrel::engine::jpeg
