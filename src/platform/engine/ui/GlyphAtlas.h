// Glyph atlas: one texture holding the rasterized glyphs of a font, white with the glyph's
// coverage in alpha. Glyphs are packed in shelves; when the texture is full it doubles (the
// texels of placed glyphs keep their place, their texture coordinates change), and at its
// largest size it is emptied and refilled from scratch.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"

namespace vantrel::engine::ui {

/// @brief Where one glyph lies in the atlas, in texels.
struct AtlasSlot {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// @brief A growing texture of glyph bitmaps.
class GlyphAtlas {
  public:
    static constexpr int kInitialSize = 256;
    static constexpr int kMaxSize = 4096;

    GlyphAtlas();

    /// @brief The texture; the same object for the atlas's whole life.
    const std::shared_ptr<engine::Texture2D>& texture() const { return texture_; }
    /// @brief Changes whenever texture coordinates of placed glyphs change (growth or reset).
    int generation() const { return generation_; }

    /// @brief Places a `width` × `height` coverage bitmap (rows top first, `pitch` bytes
    /// apart). Null when it cannot fit even after growing: the caller may Reset and retry.
    std::optional<AtlasSlot> Add(int width, int height, std::span<const std::uint8_t> coverage,
                                 int pitch);
    /// @brief Forgets every glyph and shrinks back to the initial size.
    void Reset();
    /// @brief The slot as texture coordinates (x, y, width, height), origin at the lower left.
    engine::Rect Uv(const AtlasSlot& slot) const;

  private:
    struct Shelf {
        int y;
        int height;
        int used;
    };
    std::optional<AtlasSlot> Place(int width, int height);
    bool Grow();

    std::shared_ptr<engine::Texture2D> texture_;
    std::vector<Shelf> shelves_;
    int generation_ = 0;
};

}  // namespace vantrel::engine::ui
