// PNG decoding through libspng: any PNG colour type to 8-bit RGBA.
#include <spng.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "platform/engine/ImageFormats.h"

namespace vantrel::engine::png {
namespace {

struct ContextFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using Context = std::unique_ptr<spng_ctx, ContextFree>;

// Ancillary chunks (text, colour profiles) are kept in memory while decoding: bound them.
constexpr std::size_t kMaxChunkBytes = std::size_t{8} * 1024 * 1024;
constexpr std::size_t kMaxChunkCacheBytes = std::size_t{32} * 1024 * 1024;

/// A decoder over `encoded` that has read the header, or null.
Context ReadHeader(std::span<const std::uint8_t> encoded, spng_ihdr& header) {
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // Fuzz builds skip the checksums, or nearly every mutated file would stop at its first chunk.
    Context ctx(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
    if (!ctx || spng_set_crc_action(ctx.get(), SPNG_CRC_USE, SPNG_CRC_USE) != 0) {
        return nullptr;
    }
#else
    Context ctx(spng_ctx_new(0));
    if (!ctx) {
        return nullptr;
    }
#endif
    if (spng_set_chunk_limits(ctx.get(), kMaxChunkBytes, kMaxChunkCacheBytes) != 0 ||
        spng_set_png_buffer(ctx.get(), encoded.data(), encoded.size()) != 0 ||
        spng_get_ihdr(ctx.get(), &header) != 0) {
        return nullptr;
    }
    return ctx;
}

/// The header's size, when it fits an int.
std::optional<ImageSize> SizeOf(const spng_ihdr& header) {
    constexpr std::uint32_t kIntMax = 0x7fffffff;
    if (header.width > kIntMax || header.height > kIntMax) {
        return std::nullopt;
    }
    return ImageSize{static_cast<int>(header.width), static_cast<int>(header.height)};
}

}  // namespace

bool HasSignature(std::span<const std::uint8_t> encoded) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return encoded.size() >= sizeof kSignature &&
           std::equal(std::begin(kSignature), std::end(kSignature), encoded.begin());
}

std::optional<ImageSize> Probe(std::span<const std::uint8_t> encoded) {
    spng_ihdr header{};
    if (!ReadHeader(encoded, header)) {
        return std::nullopt;
    }
    return SizeOf(header);
}

std::optional<RgbaImage> Decode(std::span<const std::uint8_t> encoded, ImageLimits limits) {
    spng_ihdr header{};
    const Context ctx = ReadHeader(encoded, header);
    if (!ctx) {
        return std::nullopt;
    }
    const auto size = SizeOf(header);
    std::size_t bytes = 0;
    if (!size || !limits.Admit(*size) ||
        spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &bytes) != 0) {
        return std::nullopt;
    }
    RgbaImage image{size->width, size->height, std::vector<std::uint8_t>(bytes)};
    // Transparency chunks become alpha; gamma is left as stored, as the pixels were authored.
    if (spng_decode_image(ctx.get(), image.rgba.data(), bytes, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) !=
        0) {
        return std::nullopt;
    }
    return image;
}

}  // namespace vantrel::engine::png
