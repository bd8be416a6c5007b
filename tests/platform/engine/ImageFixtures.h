// Small PNG and JPEG files made on the spot with the image libraries' own encoders, in the
// colour types and codings the decoder must read (grey, palette, 16-bit, interlaced,
// progressive, CMYK).
#pragma once

// jpeglib.h uses FILE and size_t without declaring them.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <spng.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vantrel::engine::testing {

using Bytes = std::vector<std::uint8_t>;

/// @brief What a fixture PNG holds: the samples as the PNG stores them (top row first).
struct PngImage {
    int width = 1;
    int height = 1;
    std::uint8_t colorType = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    std::uint8_t bitDepth = 8;
    bool interlaced = false;
    Bytes samples;
    std::vector<spng_plte_entry> palette;
    Bytes paletteAlpha;  // tRNS for palette images
};

inline Bytes MakePng(const PngImage& image) {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(SPNG_CTX_ENCODER),
                                                                  &spng_ctx_free);
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{static_cast<std::uint32_t>(image.width),
                     static_cast<std::uint32_t>(image.height),
                     image.bitDepth,
                     image.colorType,
                     0,
                     0,
                     static_cast<std::uint8_t>(image.interlaced ? 1 : 0)};
    spng_set_ihdr(ctx.get(), &header);
    if (!image.palette.empty()) {
        spng_plte plte{};
        plte.n_entries = static_cast<std::uint32_t>(image.palette.size());
        std::copy(image.palette.begin(), image.palette.end(), plte.entries);
        spng_set_plte(ctx.get(), &plte);
    }
    if (!image.paletteAlpha.empty()) {
        spng_trns trns{};
        trns.n_type3_entries = static_cast<std::uint32_t>(image.paletteAlpha.size());
        std::copy(image.paletteAlpha.begin(), image.paletteAlpha.end(), trns.type3_alpha);
        spng_set_trns(ctx.get(), &trns);
    }
    if (spng_encode_image(ctx.get(), image.samples.data(), image.samples.size(), SPNG_FMT_PNG,
                          SPNG_ENCODE_FINALIZE) != 0) {
        throw std::runtime_error("fixture PNG not encodable");
    }
    std::size_t length = 0;
    int error = 0;
    auto* bytes = static_cast<std::uint8_t*>(spng_get_png_buffer(ctx.get(), &length, &error));
    Bytes png(bytes, bytes + length);
    std::free(bytes);
    return png;
}

/// @brief The signature and header of a PNG declaring `width` × `height` RGBA pixels, and
/// nothing after it.
inline Bytes PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    Bytes chunk = {'I', 'H', 'D', 'R'};
    for (const std::uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            chunk.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    }
    chunk.insert(chunk.end(), {8, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 0, 0, 0});
    std::uint32_t crc = 0xffffffffU;
    for (const std::uint8_t b : chunk) {
        crc ^= b;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
        }
    }
    crc ^= 0xffffffffU;
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
    out.insert(out.end(), chunk.begin(), chunk.end());
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(crc >> shift));
    }
    return out;
}

/// @brief What a fixture JPEG holds: samples in `space` (top row first).
struct JpegImage {
    int width = 16;
    int height = 16;
    J_COLOR_SPACE space = JCS_RGB;
    int components = 3;
    bool progressive = false;
    int quality = 100;
    Bytes samples;
};

inline Bytes MakeJpeg(const JpegImage& image) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&cinfo, &out, &length);
    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = image.components;
    cinfo.in_color_space = image.space;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, image.quality, TRUE);
    if (image.progressive) {
        jpeg_simple_progression(&cinfo);
    }
    jpeg_start_compress(&cinfo, TRUE);
    const auto stride = static_cast<std::size_t>(image.width) * image.components;
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(image.samples.data() + stride * cinfo.next_scanline);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes bytes(out, out + length);
    std::free(out);
    return bytes;
}

/// @brief `count` copies of `pixel` (one sample per component).
inline Bytes Fill(int count, const Bytes& pixel) {
    Bytes out;
    for (int i = 0; i < count; ++i) {
        out.insert(out.end(), pixel.begin(), pixel.end());
    }
    return out;
}

}  // namespace vantrel::engine::testing
