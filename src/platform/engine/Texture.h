// Textures and sprites: an image in memory, decoded from PNG or JPEG bytes and encodable as PNG
// or JPEG again. Pixels are RGBA bytes, row 0 at the bottom.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace vantrel::engine {

/// @brief How a texture stores its texels.
enum class TextureFormat { RGBA32, RGB24, ARGB32, Alpha8 };

/// @brief A 2D image.
class Texture2D {
  public:
    /// @brief A texture of `width` × `height` texels, all transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
              bool mipmaps = false);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    bool mipmaps() const { return mipmaps_; }
    std::string name;

    /// @brief The largest image LoadImage decodes: each side and the texel count.
    static constexpr int kMaxImageSide = 8192;
    static constexpr long long kMaxImageTexels = 4096LL * 4096LL;

    /// @brief Gives the texture a new size, every texel transparent black.
    void Resize(int width, int height);
    /// @brief Decodes PNG or JPEG bytes and takes the image's size; false (texture unchanged)
    /// when they are not a readable image or the header's size exceeds the limits above
    /// (checked before anything is decoded).
    bool LoadImage(std::span<const std::uint8_t> encoded);
    /// @brief The image as PNG bytes.
    std::vector<std::uint8_t> EncodeToPNG() const;
    /// @brief The image as JPEG bytes of the given quality (1..100).
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

    Color GetPixel(int x, int y) const;
    /// @brief Sets one texel; Alpha8 textures keep only the alpha.
    void SetPixel(int x, int y, Color c);
    /// @brief Every texel, row by row from the bottom.
    const std::vector<Color32>& pixels() const { return pixels_; }
    void SetPixels(std::vector<Color32> pixels);
    /// @brief Copies the pixels of `source` (pixels of the active render target) to the texels
    /// from (`destX`, `destY`) on; parts outside the target or the texture are left out.
    /// False (nothing copied) when no render target is active.
    bool ReadPixels(Rect source, int destX, int destY);
    /// @brief Sets a `w` × `h` block of texels with its lower left at (x, y) from `block`
    /// (row by row from the bottom); texels outside the texture are skipped.
    void SetPixelBlock(int x, int y, int w, int h, std::span<const Color32> block);
    /// @brief Uploads the texels to the graphics card (counted, for tests).
    void Apply() { ++applyCount_; }
    int applyCount() const { return applyCount_; }
    /// @brief Changes whenever the size or a texel changes. Numbers come from one counter for
    /// every texture, so two textures share one only while one is an unchanged copy of the other.
    std::uint64_t revision() const { return revision_; }

  private:
    std::size_t Index(int x, int y) const;
    void Touch();

    int width_;
    int height_;
    TextureFormat format_;
    bool mipmaps_;
    int applyCount_ = 0;
    std::uint64_t revision_ = 0;
    std::vector<Color32> pixels_;
};

/// @brief A rectangle of a texture drawn as an image, with its pivot in texels and the
/// borders that a sliced image keeps unstretched.
struct Sprite {
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot;
    /// @brief Border widths in texels: left (x), bottom (y), right (z), top (w).
    Vector4 border;
    std::string name;
    /// @brief The rectangle as texture coordinates 0..1 (x, y, width, height).
    Rect uv() const;
    /// @brief A sprite over `rect` of `texture` with the pivot given as a fraction of `rect`.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivotFraction);
};

}  // namespace vantrel::engine
