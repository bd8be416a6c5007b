// Comparing frames and their diff images.
#include "cli/FrameCompare.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/engine/Texture.h"
#include "platform/engine/WholeFile.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

// Moves frames between drawn textures, RGBA images and PNG files, and compares two images pixel by
// pixel. ImageOf and ReadPngFile give the images that CompareFrames takes, and the diff it returns
// is such an image too, so WritePngFile can store it. Images keep the top row first while regions
// count from the bottom, a difference that Inside settles for each pixel. A file that cannot be
// read gives no image, whereas a failed write throws.
constexpr std::uint8_t kDimDivisor = 3;
constexpr std::size_t kChannels = 4;
// Reference frames are screenshots: far below this, and a wrong path cannot make the read
// take all memory.
constexpr std::uintmax_t kMaxPngBytes = std::uintmax_t{256} << 20;

// Without a region each pixel counts. Otherwise the row is flipped first and the right and top
// edges are exclusive: in an image 100 high, a region with y 0 and height 10 covers rows 90 to 99
// from the top.
bool Inside(const std::optional<FrameRegion>& region, int x, int rowFromTop, int height) {
    if (!region) {
        return true;
    }
    const int y = height - 1 - rowFromTop;
    return x >= region->x && x < region->x + region->width && y >= region->y &&
           y < region->y + region->height;
}

}  // namespace

FrameDifference CompareFrames(const engine::RgbaImage& expected, const engine::RgbaImage& actual,
                              int tolerance, std::optional<FrameRegion> region) {
    FrameDifference result;
    result.sameSize = expected.width == actual.width && expected.height == actual.height;
    result.diff.width = std::max(expected.width, actual.width);
    result.diff.height = std::max(expected.height, actual.height);
    // The zero fill also serves as the result for pixels that neither image covers: they stay
    // transparent.
    result.diff.rgba.assign(
        static_cast<std::size_t>(result.diff.width) * result.diff.height * kChannels, 0);
    for (int row = 0; row < result.diff.height; ++row) {
        for (int x = 0; x < result.diff.width; ++x) {
            const bool inExpected = row < expected.height && x < expected.width;
            const bool inActual = row < actual.height && x < actual.width;
            const std::size_t at =
                (static_cast<std::size_t>(row) * result.diff.width + x) * kChannels;
            const std::uint8_t* e =
                inExpected
                    ? &expected
                           .rgba[(static_cast<std::size_t>(row) * expected.width + x) * kChannels]
                    : nullptr;
            // With different sizes each pixel starts as changed, and neither the region nor the
            // tolerance is consulted. Comparing 4x2 with 2x4 gives a 4x4 diff with 12 changed
            // pixels; the 4 in the corner outside both are not counted.
            bool changed = !result.sameSize;
            if (result.sameSize && Inside(region, x, row, expected.height)) {
                // Equal sizes put this pixel inside both images, so the index is in range and `e`
                // is not null.
                const std::uint8_t* a =
                    &actual.rgba[(static_cast<std::size_t>(row) * actual.width + x) * kChannels];
                for (std::size_t c = 0; c < kChannels; ++c) {
                    // Alpha is compared like the colours. With tolerance 2, 100 against 102 is the
                    // same and 100 against 103 is a change.
                    changed = changed || std::abs(int{e[c]} - int{a[c]}) > tolerance;
                }
            }
            std::uint8_t* d = &result.diff.rgba[at];
            if (changed && (inExpected || inActual)) {
                ++result.changed;
                d[0] = 255;
                d[3] = 255;
            } else if (e != nullptr) {
                // The sum is taken as int, so it cannot wrap at 255; white becomes 765 / 3 / 3 =
                // 85.
                const auto grey =
                    static_cast<std::uint8_t>((int{e[0]} + e[1] + e[2]) / 3 / kDimDivisor);
                d[0] = d[1] = d[2] = grey;
                d[3] = 255;
            }
        }
    }
    return result;
}

engine::RgbaImage ImageOf(const engine::Texture2D& frame) {
    engine::RgbaImage image;
    image.width = frame.width();
    image.height = frame.height();
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * kChannels);
    const auto& pixels = frame.pixels();
    for (int row = 0; row < image.height; ++row) {
        // Flips the rows: in a frame 4 high, output row 0 reads source row 3.
        const int source = image.height - 1 - row;
        for (int x = 0; x < image.width; ++x) {
            const engine::Color32 p = pixels[static_cast<std::size_t>(source) * image.width + x];
            std::uint8_t* out =
                &image.rgba[(static_cast<std::size_t>(row) * image.width + x) * kChannels];
            out[0] = p.r;
            out[1] = p.g;
            out[2] = p.b;
            out[3] = p.a;
        }
    }
    return image;
}

std::optional<engine::RgbaImage> ReadPngFile(const std::string& path) {
    std::string bytes;
    try {
        bytes = engine::ReadWholeFile(path, kMaxPngBytes);
    } catch (const fs::filesystem_error&) {
        // Just filesystem errors turn into an empty result here; other exceptions reach the
        // caller.
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return engine::DecodeImage(std::span(data, bytes.size()), {engine::Texture2D::kMaxImageSide,
                                                               engine::Texture2D::kMaxImageTexels});
}

void WritePngFile(const std::string& path, const engine::RgbaImage& image) {
    try {
        // A bare file name has no parent, so there is no folder to make.
        if (fs::path(path).has_parent_path()) {
            fs::create_directories(fs::path(path).parent_path());
        }
        engine::WriteFileAtomically(path, engine::EncodePng(image), engine::Durability::Rename);
    } catch (const std::exception& e) {
        throw std::runtime_error("cannot write '" + path + "': " + e.what());
    }
}

}  // namespace vantrel::cli
