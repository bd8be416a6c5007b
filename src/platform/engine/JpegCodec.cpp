// JPEG through libjpeg-turbo: decoding baseline and progressive JPEGs (grey, colour, CMYK) to
// RGBA, and encoding. The library reports errors through a long jump: every call into it runs
// in a function whose locals are plain C structs, so the jump skips no destructor, and what
// outlives the jump (the output) belongs to the caller.
// jpeglib.h uses FILE and size_t without declaring them.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <cstdlib>
#include <memory>

#include "platform/engine/ImageFormats.h"

namespace vantrel::engine::jpeg {
namespace {

/// The error manager with the place to jump back to.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(cinfo->err)->jump, 1);  // NOLINT(cert-err52-cpp)
}

// Warnings (damaged entropy data is one) are not printed; the decoder goes on, as with a
// truncated download, which shows grey where data is missing.
void Silent(j_common_ptr /*cinfo*/) {}

// A progressive file may hold any number of scans, each a full pass over the image: a small
// file would keep the decoder busy for minutes. Real encoders write about ten.
constexpr int kMaxScans = 500;

void LimitScans(j_common_ptr cinfo) {
    if (cinfo->is_decompressor != 0 &&
        reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) {
        JumpBack(cinfo);
    }
}

// Coefficient buffers of progressive files grow with the declared components and sampling:
// bound them beyond what the largest admitted colour image needs.
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

void InstallTrap(j_common_ptr cinfo, ErrorTrap& trap) {
    cinfo->err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = &JumpBack;
    trap.manager.output_message = &Silent;
}

/// Reads the header of `encoded` into `cinfo` (created here, destroyed by the caller).
bool ReadHeader(jpeg_decompress_struct& cinfo, ErrorTrap& trap,
                std::span<const std::uint8_t> encoded) {
    InstallTrap(reinterpret_cast<j_common_ptr>(&cinfo), trap);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, encoded.data(), static_cast<unsigned long>(encoded.size()));
    return jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
}

bool IsCmyk(const jpeg_decompress_struct& cinfo) {
    return cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
}

/// Inverted CMYK to RGBA in place: each ink times the key.
void CmykToRgba(std::vector<std::uint8_t>& pixels) {
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned k = pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * k + 127) / 255);
        }
        pixels[i + 3] = 255;
    }
}

/// Decodes `encoded` into `out`; false on any error or when
/// the header's size is beyond `limits`.
bool DecodeInto(std::span<const std::uint8_t> encoded, ImageLimits limits, RgbaImage& out) {
    jpeg_decompress_struct cinfo{};
    ErrorTrap trap{};
    jpeg_progress_mgr progress{};
    if (setjmp(trap.jump) != 0) {  // NOLINT(cert-err52-cpp)
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (!ReadHeader(cinfo, trap, encoded) ||
        !limits.Admit(
            {static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height)})) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    progress.progress_monitor = &LimitScans;
    cinfo.progress = &progress;
    cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
    // Adobe CMYK files store the inks inverted; they are turned into RGB below.
    cinfo.out_color_space = IsCmyk(cinfo) ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 4) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    out.width = static_cast<int>(cinfo.output_width);
    out.height = static_cast<int>(cinfo.output_height);
    const std::size_t stride = static_cast<std::size_t>(cinfo.output_width) * 4;
    out.rgba.resize(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.rgba.data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    const bool cmyk = cinfo.out_color_space == JCS_CMYK;
    jpeg_destroy_decompress(&cinfo);
    if (cmyk) {
        CmykToRgba(out.rgba);
    }
    return true;
}

/// Encodes `image` into a buffer the library allocates (`*bytes`, freed by the caller).
bool EncodeInto(const RgbaImage& image, int quality, unsigned char** bytes, unsigned long* length) {
    jpeg_compress_struct cinfo{};
    ErrorTrap trap{};
    if (setjmp(trap.jump) != 0) {  // NOLINT(cert-err52-cpp)
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    InstallTrap(reinterpret_cast<j_common_ptr>(&cinfo), trap);
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, bytes, length);
    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    while (cinfo.next_scanline < cinfo.image_height) {
        // The library takes rows as non-const pointers but only reads them.
        JSAMPROW row = const_cast<JSAMPLE*>(image.rgba.data() + stride * cinfo.next_scanline);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

bool HasSignature(std::span<const std::uint8_t> encoded) {
    return encoded.size() >= 2 && encoded[0] == 0xff && encoded[1] == 0xd8;
}

std::optional<ImageSize> Probe(std::span<const std::uint8_t> encoded) {
    jpeg_decompress_struct cinfo{};
    ErrorTrap trap{};
    if (setjmp(trap.jump) != 0) {  // NOLINT(cert-err52-cpp)
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    const bool read = ReadHeader(cinfo, trap, encoded);
    const ImageSize size{static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height)};
    jpeg_destroy_decompress(&cinfo);
    if (!read) {
        return std::nullopt;
    }
    return size;
}

std::optional<RgbaImage> Decode(std::span<const std::uint8_t> encoded, ImageLimits limits) {
    RgbaImage image;
    if (!DecodeInto(encoded, limits, image)) {
        return std::nullopt;
    }
    return image;
}

std::vector<std::uint8_t> Encode(const RgbaImage& image, int quality) {
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    const bool encoded = EncodeInto(image, quality, &bytes, &length);
    const std::unique_ptr<unsigned char, FreeWithC> owned(bytes);
    if (!encoded || bytes == nullptr) {
        return {};
    }
    return {bytes, bytes + length};
}

}  // namespace vantrel::engine::jpeg
