// UI renderer: draws a frame's draw items into an RGBA image, without a display or a video
// driver. Quads that are screen rectangles of one colour (images, sliced images, glyphs) are
// filled and copied as spans with pixman; other triangles (rotated, sheared, of uneven vertex
// colours) go through SDL's software renderer. Both blend by alpha, cut to the item's clip
// rectangle, and place rectangles alike, so a quad looks the same on either path.
//
// The frame is cut into horizontal bands drawn by a small pool of threads; every band draws
// every item cut to its rows, so the pixels do not depend on the number of threads.
//
// The image keeps the engine's orientation: row 0 is the bottom of the screen, so screen
// positions (y up) and texture coordinates (origin at the lower left) need no flip. Textures
// are converted once and again only when their texels change. Texels are sampled nearest; a
// quad drawn as triangles is mapped in whole texels, so a magnified texture there may shift by
// one texel.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/BandPool.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/DrawPlan.h"

struct SDL_Surface;

namespace vantrel::engine::ui {

/// @brief Draws UI draw items into an image of a fixed size.
class UiRenderer {
  public:
    /// @brief A frame of `width` × `height` pixels (each 1 or more) drawn by `threads` threads
    /// (clamped to 1..BandPool::kMaxThreads, and to one per 32 rows); throws
    /// std::runtime_error when the frame cannot be made.
    UiRenderer(int width, int height, int threads = BandPool::DefaultThreads());
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int threads() const { return pool_.threads(); }

    /// @brief Clears the frame to `background` (opaque: a screen has no alpha), then draws
    /// `items` in order over it. Items whose vertices are not finite screen positions, whose
    /// indices go past their vertices, or whose clip rectangle is empty, are skipped.
    void Draw(std::span<const DrawItem> items, engine::Color32 background = {0, 0, 0, 255});
    /// @brief The frame drawn last, row 0 at the bottom, every pixel opaque.
    engine::Texture2D Capture() const;
    /// @brief The frame as an SDL surface (RGBA bytes, row 0 at the bottom), for a window.
    SDL_Surface* surface() const { return surface_; }

    /// @brief Textures converted since creation (a first use or a use after a change).
    int uploadCount() const { return uploads_; }
    /// @brief Textures held for drawing now.
    std::size_t cachedTextureCount() const { return textures_.size(); }

  private:
    struct Pixels;
    struct Tinted;
    struct Texels;
    struct Band;
    struct Worker;
    struct ItemState {
        Texels* texels = nullptr;
        PixelRect clip;
    };

    Texels* TexelsFor(const engine::Texture2D& texture);
    /// Makes the threads' SDL renderers, and their copies of `texture` when there is one.
    void PrepareTriangles(const engine::Texture2D* texture, Texels* texels);
    /// Finds or makes the tinted texels that op number `op` copies, as SDL tints them.
    void PrepareTint(std::size_t op, const engine::Texture2D& texture, Texels& texels);
    void DrawBand(Band& band, Worker& worker, std::span<const DrawItem> items,
                  engine::Color32 background);
    void DropUnused();

    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    BandPool pool_;
    std::vector<std::unique_ptr<Band>> bands_;
    /// One per thread of the pool.
    std::vector<std::unique_ptr<Worker>> workers_;
    std::unordered_map<const engine::Texture2D*, std::unique_ptr<Texels>> textures_;
    std::vector<ItemState> itemStates_;
    std::vector<DrawOp> ops_;
    /// Per op: the tinted texels it copies, or null.
    std::vector<Tinted*> tintOf_;
    std::uint64_t frame_ = 0;
    int uploads_ = 0;
};

}  // namespace vantrel::engine::ui
