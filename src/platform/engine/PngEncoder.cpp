// PNG encoding for frames captured every frame: rows unfiltered, one zlib stream compressed by
// libdeflate at its fastest level, in one IDAT chunk. On UI frames (flat panels, text) this is
// both faster and smaller than choosing a filter per row.
#include <libdeflate.h>

#include <array>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/engine/ImageFormats.h"

namespace vantrel::engine::png {
namespace {

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

constexpr int kCompressionLevel = 1;
constexpr std::uint8_t kColourTypeRgba = 6;
constexpr std::uint8_t kFilterNone = 0;
constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
/// Length, type and checksum around each chunk's data.
constexpr std::size_t kChunkFrame = 12;
constexpr std::size_t kHeaderBytes = 13;
/// A chunk's length field holds at most 2^31 - 1.
constexpr std::size_t kMaxChunkData = std::numeric_limits<std::int32_t>::max();

/// One compressor per thread: frames are encoded on several threads at once, and making one
/// costs more than a small frame's compression.
libdeflate_compressor* Compressor() {
    thread_local const std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
        libdeflate_alloc_compressor(kCompressionLevel));
    return compressor.get();
}

void PutBigEndian(std::uint8_t* out, std::uint32_t value) {
    out[0] = static_cast<std::uint8_t>(value >> 24);
    out[1] = static_cast<std::uint8_t>(value >> 16);
    out[2] = static_cast<std::uint8_t>(value >> 8);
    out[3] = static_cast<std::uint8_t>(value);
}

/// Frames the `length` data bytes already at `chunk + 8` as a chunk of `type`.
void SealChunk(std::uint8_t* chunk, const char (&type)[5], std::size_t length) {
    PutBigEndian(chunk, static_cast<std::uint32_t>(length));
    std::memcpy(chunk + 4, type, 4);
    PutBigEndian(chunk + 8 + length,
                 static_cast<std::uint32_t>(libdeflate_crc32(0, chunk + 4, length + 4)));
}

/// The scanlines as PNG stores them: each row behind its filter byte.
std::vector<std::uint8_t> Scanlines(const RgbaRows& rows) {
    const std::size_t rowBytes = static_cast<std::size_t>(rows.width) * 4;
    std::vector<std::uint8_t> lines((rowBytes + 1) * static_cast<std::size_t>(rows.height));
    std::uint8_t* out = lines.data();
    for (int y = 0; y < rows.height; ++y, out += rowBytes + 1) {
        out[0] = kFilterNone;
        std::memcpy(out + 1, rows.top + rows.stride * y, rowBytes);
    }
    return lines;
}

}  // namespace

std::vector<std::uint8_t> Encode(const RgbaRows& rows) {
    libdeflate_compressor* compressor = Compressor();
    if (compressor == nullptr) {
        return {};
    }
    const std::vector<std::uint8_t> lines = Scanlines(rows);
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor, lines.size());
    std::vector<std::uint8_t> png(kSignature.size() + (kChunkFrame + kHeaderBytes) +
                                  (kChunkFrame + bound) + kChunkFrame);
    std::copy(kSignature.begin(), kSignature.end(), png.begin());

    std::uint8_t* header = png.data() + kSignature.size();
    PutBigEndian(header + 8, static_cast<std::uint32_t>(rows.width));
    PutBigEndian(header + 12, static_cast<std::uint32_t>(rows.height));
    header[16] = 8;  // bits per sample
    header[17] = kColourTypeRgba;
    header[18] = header[19] = header[20] = 0;  // deflate, adaptive filtering, not interlaced
    SealChunk(header, "IHDR", kHeaderBytes);

    std::uint8_t* data = header + kChunkFrame + kHeaderBytes;
    const std::size_t packed =
        libdeflate_zlib_compress(compressor, lines.data(), lines.size(), data + 8, bound);
    if (packed == 0 || packed > kMaxChunkData) {
        return {};
    }
    SealChunk(data, "IDAT", packed);

    std::uint8_t* end = data + kChunkFrame + packed;
    SealChunk(end, "IEND", 0);
    png.resize(static_cast<std::size_t>(end + kChunkFrame - png.data()));
    return png;
}

}  // namespace vantrel::engine::png
