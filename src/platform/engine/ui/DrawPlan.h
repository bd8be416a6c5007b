// Draw plan: a frame's draw items cut into the pieces the renderer draws. Quads that are
// rectangles on the screen, of one colour, with their texture mapped upright and unrotated,
// become rectangle fills and copies, placed as the general triangle path places such quads
// (positions and sizes cut to whole pixels, texels picked by 16.16 fixed-point steps from the
// middle of the first one); everything else stays triangles for the general path.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/DrawList.h"

namespace vantrel::engine::ui {

/// @brief Whole pixels or texels: `x`, `y` of the first one, `w` × `h` of them.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    /// @brief The pixels in both.
    PixelRect Intersect(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// @brief One piece of a frame.
struct DrawOp {
    enum class Kind {
        /// A rectangle of one colour (`color`) over `dest`.
        Fill,
        /// `source` texels of `texture` stretched over `dest`, tinted by `color`.
        Copy,
        /// The item's triangles of indices `firstIndex` .. `firstIndex + indexCount`.
        Triangles,
    };
    Kind kind = Kind::Fill;
    /// @brief The item it comes from (its vertices, texture and clip).
    std::uint32_t item = 0;
    PixelRect dest;
    PixelRect source;
    engine::Color32 color;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// @brief The pixels of the frame that `clip` lets an item draw: those whose centres lie
/// inside it (lower edges inside, upper edges outside), cut to a `width` × `height` frame.
PixelRect ClipPixels(const engine::Rect& clip, int width, int height);

/// @brief Whether an item can be drawn at all: some whole triangle, every index within its
/// vertices, every vertex a finite position near the screen.
bool Drawable(const DrawItem& item);

/// @brief Appends the pieces of `item` (number `index` of the frame) to `ops`, in draw order.
/// `texture` is the texture it samples, or null when it draws untextured.
void PlanItem(const DrawItem& item, std::uint32_t index, const engine::Texture2D* texture,
              std::vector<DrawOp>& ops);

}  // namespace vantrel::engine::ui
