// Comparing frames: two images differ where a channel of a pixel differs by more than a
// tolerance (inside a region, when one is given); images of different sizes differ. The diff
// image shows the expected frame dimmed, with every changed pixel in full red.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/engine/ImageCodec.h"

namespace vantrel::engine {
class Texture2D;
}

namespace vantrel::cli {

/// @brief A rectangle of screen pixels, from the lower left as screen positions are.
struct FrameRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// @brief What a comparison found.
struct FrameDifference {
    bool sameSize = true;
    /// @brief Pixels that differ beyond the tolerance (all of them when the sizes differ).
    std::size_t changed = 0;
    /// @brief The size of the larger image: the expected frame dimmed, changed pixels red.
    engine::RgbaImage diff;
    bool differs() const { return !sameSize || changed > 0; }
};

/// @brief Compares `actual` with `expected`; `tolerance` is the largest difference of a channel
/// (0 to 255) that still counts as the same.
FrameDifference CompareFrames(const engine::RgbaImage& expected, const engine::RgbaImage& actual,
                              int tolerance, std::optional<FrameRegion> region = std::nullopt);

/// @brief A drawn frame (row 0 at the bottom) as an image (top row first).
engine::RgbaImage ImageOf(const engine::Texture2D& frame);

/// @brief Reads a PNG file; nothing when it is missing or unreadable.
std::optional<engine::RgbaImage> ReadPngFile(const std::string& path);
/// @brief Writes `image` as a PNG file, making its folder; throws std::runtime_error naming the
/// file when it cannot.
void WritePngFile(const std::string& path, const engine::RgbaImage& image);

}  // namespace vantrel::cli
