// Render targets: images that cameras draw into instead of the screen, and the active target
// that pixel reads (Texture2D::ReadPixels) take their pixels from.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace vantrel::engine {

/// @brief How a render target stores its pixels.
enum class RenderTextureFormat { ARGB32 };

/// @brief An image a camera draws into. Pixels are RGBA bytes, row 0 at the bottom.
class RenderTexture {
  public:
    /// @brief The largest width or height a target may have.
    static constexpr int kMaxSize = 8192;

    /// @brief A target of `width` × `height` pixels, all transparent black; throws
    /// std::invalid_argument when a side is below 1 or above kMaxSize.
    RenderTexture(int width, int height, int depth = 24,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }

    /// @brief Every pixel, row by row from the bottom.
    const std::vector<Color32>& pixels() const { return pixels_; }
    std::vector<Color32>& pixels() { return pixels_; }
    /// @brief Every pixel set to `c`.
    void Fill(Color32 c);

    /// @brief The target that pixel reads use, or null for the screen.
    static const std::shared_ptr<RenderTexture>& active();
    static void SetActive(std::shared_ptr<RenderTexture> target);
    /// @brief No active target (engine reset).
    static void Reset();

  private:
    int width_;
    int height_;
    int depth_;
    RenderTextureFormat format_;
    std::vector<Color32> pixels_;
};

}  // namespace vantrel::engine
