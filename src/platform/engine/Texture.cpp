// Textures: PNG/JPEG decoding and encoding through stb, and texel access.
#include "platform/engine/Texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/engine/RenderTexture.h"

namespace vantrel::engine {
namespace {

// Holds images as RGBA texels with the bottom row first, and turns them upside down on the way
// from and to encoded files, which start at the top. Each operation that changes texels ends in
// Touch, which takes a fresh number from this shared counter so that users of a texture can detect
// a change by comparing revisions. Sprites only refer to a texture and convert their texel
// rectangle into fractions of its size.
std::atomic<std::uint64_t> g_revisions{0};

// The encoders call this with successive chunks of output; `context` is the vector that collects
// them.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

// Negative sizes become 0, giving a texture without texels. The pixel count uses width_ and
// height_, which are declared before pixels_ and therefore already set.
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
    // fetch_add returns the old count, so the first revision is 1. Relaxed order is enough because
    // only the uniqueness of the number matters.
    revision_ = g_revisions.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Texture2D::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // assign overwrites the old texels too; resize would keep them, at positions that no longer
    // fit the new width.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                   Color32{0, 0, 0, 0});
    Touch();
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> encoded) {
    int w = 0;
    int h = 0;
    int channels = 0;
    // The decoder takes the length as an int, so larger inputs are refused before the casts below.
    if (encoded.empty() || encoded.size() > static_cast<std::size_t>(INT32_MAX)) {
        return false;
    }
    // The header's size bounds the memory decoding takes; refuse oversized images unread.
    if (stbi_info_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h,
                              &channels) == 0 ||
        w < 1 || h < 1 || w > kMaxImageSide || h > kMaxImageSide ||
        static_cast<long long>(w) * h > kMaxImageTexels) {
        return false;
    }
    // The final 4 asks for RGBA whatever the file holds, so the copy below can step 4 bytes per
    // pixel. `channels` receives the file's own count and is not used.
    stbi_uc* data = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &w, &h,
                                          &channels, 4);
    if (data == nullptr) {
        return false;
    }
    // The fields change only once decoding has succeeded, and width_ must be set before Index is
    // used below.
    width_ = w;
    height_ = h;
    pixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Images are stored top row first; texels bottom row first.
    for (int y = 0; y < h; ++y) {
        // With h = 3, texel row 0 reads image row 2 and texel row 2 reads image row 0.
        const stbi_uc* row =
            data + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) * 4;
        for (int x = 0; x < w; ++x) {
            const stbi_uc* p = row + static_cast<std::size_t>(x) * 4;
            pixels_[Index(x, y)] = Color32{p[0], p[1], p[2], p[3]};
        }
    }
    stbi_image_free(data);
    Touch();
    return true;
}

namespace {

// Texels as top-row-first RGBA bytes, the layout image files use.
std::vector<std::uint8_t> TopDownRGBA(const std::vector<Color32>& pixels, int w, int h) {
    std::vector<std::uint8_t> out;
    out.reserve(pixels.size() * 4);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Color32 c = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                     static_cast<std::size_t>(x)];
            out.insert(out.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    if (width_ == 0 || height_ == 0) {
        return out;
    }
    const auto rgba = TopDownRGBA(pixels_, width_, height_);
    // The last argument is the length of a row in bytes; rows are packed without padding.
    stbi_write_png_to_func(&Append, &out, width_, height_, 4, rgba.data(), width_ * 4);
    return out;
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    std::vector<std::uint8_t> out;
    if (width_ == 0 || height_ == 0) {
        return out;
    }
    const auto rgba = TopDownRGBA(pixels_, width_, height_);
    // JPEG has no alpha channel, so transparency is lost. A quality of 0 becomes 1 and 150 becomes
    // 100.
    stbi_write_jpg_to_func(&Append, &out, width_, height_, 4, rgba.data(),
                           std::clamp(quality, 1, 100));
    return out;
}

// Does no range check, so callers must clip or clamp first. At width 4, (1, 2) gives 2 * 4 + 1 =
// 9.
std::size_t Texture2D::Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
}

Color Texture2D::GetPixel(int x, int y) const {
    // An empty texture must leave here, since clamping to an upper bound of -1 would be undefined.
    if (width_ == 0 || height_ == 0) {
        return Color::Clear();
    }
    // Out-of-range coordinates clamp to the edge.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[Index(x, y)].ToColor();
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // Unlike GetPixel, writes outside the texture are ignored, and the revision stays the same.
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
    // A block with too few texels is refused whole, so the loops never read past its end.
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
            const int tx = x + col;
            if (tx >= 0 && tx < width_) {
                // The block is indexed by its own width `w`, so clipped columns do not shift the
                // rest of the row.
                pixels_[Index(tx, ty)] =
                    block[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                          static_cast<std::size_t>(col)];
            }
        }
    }
    Touch();
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
    // A list that is too short is filled up with default Color32 values and one that is too long
    // is cut, keeping the count Index relies on.
    pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    pixels_ = std::move(pixels);
    Touch();
}

bool Texture2D::ReadPixels(Rect source, int destX, int destY) {
    const auto& target = RenderTexture::active();
    if (!target) {
        return false;
    }
    // floor sends -0.5 to -1, where a plain cast would give 0. The size is truncated, so a width
    // of 2.9 copies 2 columns.
    const int x0 = static_cast<int>(std::floor(source.x));
    const int y0 = static_cast<int>(std::floor(source.y));
    const int w = static_cast<int>(source.width);
    const int h = static_cast<int>(source.height);
    for (int dy = 0; dy < h; ++dy) {
        const int sy = y0 + dy;
        const int ty = destY + dy;
        if (sy < 0 || sy >= target->height() || ty < 0 || ty >= height_) {
            continue;
        }
        for (int dx = 0; dx < w; ++dx) {
            const int sx = x0 + dx;
            const int tx = destX + dx;
            // Source and destination are clipped together. With source.x = -1, width 3 and destX =
            // 0, texel 0 keeps its value while texels 1 and 2 receive target columns 0 and 1.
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
    // Without a usable texture the result covers the full range, which also avoids dividing by
    // zero.
    if (!texture || texture->width() == 0 || texture->height() == 0) {
        return {0, 0, 1, 1};
    }
    const auto w = static_cast<float>(texture->width());
    const auto h = static_cast<float>(texture->height());
    // In a texture 64 wide, a rect at x = 16 with width 32 gives 0.25 and 0.5.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                       Vector2 pivotFraction) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    // The stored pivot is in texels from the rect's own corner: a 32 × 16 rect with fraction (0.5,
    // 0) gives (16, 0).
    s->pivot = Vector2::Scale(rect.size(), pivotFraction);
    return s;
}

}  // namespace vantrel::engine
