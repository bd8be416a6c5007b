// UI renderer: draws a frame's draw items into an RGBA image with SDL's software renderer,
// which needs no display and no video driver. Each item is one call of textured,
// vertex-coloured triangles with alpha blending, cut to its clip rectangle.
//
// The image keeps the engine's orientation: row 0 is the bottom of the screen, so screen
// positions (y up) and texture coordinates (origin at the lower left) go to SDL unchanged.
// Textures are uploaded once and again only when their texels change. SDL samples the nearest
// texel; a quad it cannot copy as a rectangle (uneven vertex colours, rotated or not
// rectangular) is mapped in whole texels, so a magnified texture there may shift by one texel.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/DrawList.h"

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace vantrel::ui {

/// @brief Draws UI draw items into an image of a fixed size.
class UiRenderer {
  public:
    /// @brief A frame of `width` × `height` pixels (each 1 or more); throws std::runtime_error
    /// when SDL cannot make it.
    UiRenderer(int width, int height);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    /// @brief Clears the frame to `background` (opaque: a screen has no alpha), then draws
    /// `items` in order over it. Items whose vertices are not finite screen positions, or whose
    /// clip rectangle is empty, are skipped.
    void Draw(std::span<const DrawItem> items, engine::Color32 background = {0, 0, 0, 255});
    /// @brief The frame drawn last, row 0 at the bottom, every pixel opaque.
    engine::Texture2D Capture() const;
    /// @brief The frame as an SDL surface (RGBA bytes, row 0 at the bottom), for a window.
    SDL_Surface* surface() const { return surface_; }

    /// @brief Textures uploaded since creation (a first upload or a re-upload after a change).
    int uploadCount() const { return uploads_; }
    /// @brief Textures held for drawing now.
    std::size_t cachedTextureCount() const { return textures_.size(); }

  private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        int width = 0;
        int height = 0;
        /// The frame that last drew it.
        std::uint64_t usedInFrame = 0;
    };

    SDL_Texture* TextureFor(const engine::Texture2D& texture);
    void DropUnused();

    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<const engine::Texture2D*, Upload> textures_;
    std::uint64_t frame_ = 0;
    int uploads_ = 0;
};

}  // namespace vantrel::ui
