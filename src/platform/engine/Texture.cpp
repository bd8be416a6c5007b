// Textures: PNG/JPEG decoding and encoding, and texel access.
#include "platform/engine/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/engine/ImageCodec.h"
#include "platform/engine/RenderTexture.h"

namespace vantrel::engine {
namespace {

// Keeps a texture's texels as RGBA bytes in memory, row after row with the bottom row first, and
// turns them over wherever they meet image files, which start at the top. Loading, texel writes,
// resizing and copies from the active render texture change the texels and then call Touch, which
// draws a new revision from this counter. All textures share the counter, so two textures do not
// get the same revision. Sprites refer to a rectangle of such a texture.
std::atomic<std::uint64_t> g_revisions{0};

}  // namespace

// The texel count uses the clamped members, not the parameters, so a negative size gives an empty
// texture. Widening before the multiplication matters: 50000 by 50000 exceeds a 32-bit int.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      format_(format),
      mipmaps_(mipmaps),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Color32{0, 0, 0, 0}) {
    Touch();
}

void Texture2D::Touch() {
    // Relaxed order is enough because only the number has to be unique; it does not publish the
    // texels to other threads. The first revision is 1.
    revision_ = g_revisions.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Old texels are not carried over: even a resize to the same size clears them to transparent
// black.
void Texture2D::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                   Color32{0, 0, 0, 0});
    Touch();
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> encoded) {
    // The decoder checks the header's size against the limits before it takes any memory.
    auto image = DecodeImage(encoded, {kMaxImageSide, kMaxImageTexels});
    // On failure the texture keeps its size, texels and revision.
    if (!image) {
        return false;
    }
    width_ = image->width;
    height_ = image->height;
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    // Images are stored top row first; texels bottom row first.
    for (int y = 0; y < height_; ++y) {
        // With three rows, y = 0 reads image row 2 and y = 2 reads image row 0.
        const std::uint8_t* row = image->rgba.data() + static_cast<std::size_t>(height_ - 1 - y) *
                                                           static_cast<std::size_t>(width_) * 4;
        for (int x = 0; x < width_; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            pixels_[Index(x, y)] = Color32{p[0], p[1], p[2], p[3]};
        }
    }
    Touch();
    return true;
}

namespace {

// Texels as top-row-first RGBA bytes, the layout image files use.
RgbaImage TopDownRGBA(const std::vector<Color32>& pixels, int w, int h) {
    RgbaImage out{w, h, {}};
    out.rgba.reserve(pixels.size() * 4);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Color32 c = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                     static_cast<std::size_t>(x)];
            out.rgba.insert(out.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    static_assert(sizeof(Color32) == 4, "texels are RGBA bytes");
    // Has to come first: without rows the start address below would lie before the buffer.
    if (pixels_.empty()) {
        return {};
    }
    // The texels keep the bottom row first: the encoder reads them from the top row up.
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(width_) * 4;
    const auto* bottom = reinterpret_cast<const std::uint8_t*>(pixels_.data());
    // A negative stride flips the image without a copy. For 2 by 3 texels a row is 8 bytes, so the
    // rows start at bytes 16, 8 and 0.
    return EncodePngRows(RgbaRows{bottom + rowBytes * (height_ - 1), -rowBytes, width_, height_});
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    return EncodeJpeg(TopDownRGBA(pixels_, width_, height_), quality);
}

// Does no range check, so callers clamp or reject coordinates first. At width 4, (1, 2) is texel
// 9.
std::size_t Texture2D::Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
}

Color Texture2D::GetPixel(int x, int y) const {
    // Must precede the clamping, whose upper bound would be -1 here, below the lower one, which
    // std::clamp does not allow.
    if (width_ == 0 || height_ == 0) {
        return Color::Clear();
    }
    // Out-of-range coordinates clamp to the edge.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[Index(x, y)].ToColor();
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // Unlike GetPixel, a write outside is dropped rather than moved to the edge, and the revision
    // stays.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    Color32 v = Color32::From(c);
    if (format_ == TextureFormat::Alpha8) {
        v = Color32{0, 0, 0, v.a};
    }
    pixels_[Index(x, y)] = v;
    Touch();
}

void Texture2D::SetPixelBlock(int x, int y, int w, int h, std::span<const Color32> block) {
    // The signs are tested first because two negative sizes, once converted to unsigned, can
    // multiply to a small positive count.
    if (w <= 0 || h <= 0 ||
        block.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
        return;
    }
    for (int row = 0; row < h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= height_) {
            continue;
        }
        for (int col = 0; col < w; ++col) {
            // Parts outside are clipped without shifting the rest: with x = -1 and w = 3, column 0
            // is dropped and columns 1 and 2 land in 0 and 1.
            const int tx = x + col;
            if (tx >= 0 && tx < width_) {
                pixels_[Index(tx, ty)] =
                    block[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                          static_cast<std::size_t>(col)];
            }
        }
    }
    Touch();
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
    // Pads or cuts the list to exactly width times height, the size that Index relies on.
    pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    pixels_ = std::move(pixels);
    Touch();
}

bool Texture2D::ReadPixels(Rect source, int destX, int destY) {
    const auto& target = RenderTexture::active();
    if (!target) {
        return false;
    }
    // Floor and a plain cast differ below zero: -0.5 must become -1, while the cast alone gives 0.
    const int x0 = static_cast<int>(std::floor(source.x));
    const int y0 = static_cast<int>(std::floor(source.y));
    const int w = static_cast<int>(source.width);
    const int h = static_cast<int>(source.height);
    for (int dy = 0; dy < h; ++dy) {
        const int sy = y0 + dy;
        const int ty = destY + dy;
        // Source and destination are both tested, so a rectangle that hangs over either one copies
        // just the overlap, each texel at its own offset.
        if (sy < 0 || sy >= target->height() || ty < 0 || ty >= height_) {
            continue;
        }
        for (int dx = 0; dx < w; ++dx) {
            const int sx = x0 + dx;
            const int tx = destX + dx;
            if (sx < 0 || sx >= target->width() || tx < 0 || tx >= width_) {
                continue;
            }
            pixels_[Index(tx, ty)] =
                target->pixels()[static_cast<std::size_t>(sy) *
                                     static_cast<std::size_t>(target->width()) +
                                 static_cast<std::size_t>(sx)];
        }
    }
    Touch();
    return true;
}

Rect Sprite::uv() const {
    // A missing or empty texture maps to the full range, which also avoids dividing by zero.
    if (!texture || texture->width() == 0 || texture->height() == 0) {
        return {0, 0, 1, 1};
    }
    const auto w = static_cast<float>(texture->width());
    const auto h = static_cast<float>(texture->height());
    // Texels become fractions of the texture: x 16 and width 16 in a texture 64 wide give 0.25 and
    // 0.25.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                       Vector2 pivotFraction) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    // The pivot arrives as a fraction of the rectangle and is stored scaled by its size, so
    // changing `rect` later does not move it.
    s->pivot = Vector2::Scale(rect.size(), pivotFraction);
    return s;
}

}  // namespace vantrel::engine
