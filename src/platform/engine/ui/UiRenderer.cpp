// UI renderer: SDL software renderer over an RGBA surface, a texture upload cache, clip
// rectangles and one geometry call per draw item.
#include "platform/engine/ui/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel::ui {
namespace {

// The vertices go to SDL in place: position x/y, RGBA8 colour and texture coordinates are read
// with the vertex size as stride.
static_assert(sizeof(engine::Color32) == sizeof(SDL_Color));
static_assert(offsetof(engine::Color32, r) == offsetof(SDL_Color, r) &&
              offsetof(engine::Color32, a) == offsetof(SDL_Color, a));
static_assert(sizeof(engine::Vector3) == 3 * sizeof(float));
static_assert(sizeof(engine::Vector2) == 2 * sizeof(float));

/// A texture unused for this many frames is released.
constexpr std::uint64_t kKeepUnusedFrames = 120;
/// Positions beyond this many pixels from the origin are faults, not widgets off screen.
constexpr float kMaxCoordinate = 1.0e6f;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

bool Drawable(std::span<const UIVertex> vertices) {
    return std::all_of(vertices.begin(), vertices.end(), [](const UIVertex& v) {
        return std::isfinite(v.position.x) && std::isfinite(v.position.y) &&
               std::abs(v.position.x) < kMaxCoordinate && std::abs(v.position.y) < kMaxCoordinate;
    });
}

/// The pixels whose centres lie in `clip` (lower edges inside, upper edges outside), cut to the
/// frame; empty when none.
SDL_Rect PixelsOf(const engine::Rect& clip, int width, int height) {
    auto edge = [](float v, int limit) {
        const float e = std::ceil(v - 0.5f);
        return e <= 0.0f ? 0 : (e >= static_cast<float>(limit) ? limit : static_cast<int>(e));
    };
    if (!(clip.width > 0.0f && clip.height > 0.0f)) {
        return {0, 0, 0, 0};
    }
    const int x0 = edge(clip.xMin(), width);
    const int y0 = edge(clip.yMin(), height);
    const int x1 = edge(clip.xMax(), width);
    const int y1 = edge(clip.yMax(), height);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

/// Texels as SDL expects them for an RGBA texture; a coverage-only texture samples white with
/// its alpha, so that vertex colours tint it (glyphs).
std::vector<engine::Color32> TexelsOf(const engine::Texture2D& texture) {
    std::vector<engine::Color32> texels = texture.pixels();
    if (texture.format() == engine::TextureFormat::Alpha8) {
        for (auto& t : texels) {
            t = engine::Color32{255, 255, 255, t.a};
        }
    }
    return texels;
}

}  // namespace

UiRenderer::UiRenderer(int width, int height) : width_(width), height_(height) {
    if (width < 1 || height < 1) {
        throw std::runtime_error("UI frame size " + std::to_string(width) + "x" +
                                 std::to_string(height) + " is not positive");
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_ == nullptr) {
        Fail("cannot create the UI frame");
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        SDL_FreeSurface(surface_);
        Fail("cannot create the UI renderer");
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

UiRenderer::~UiRenderer() {
    for (auto& [key, upload] : textures_) {
        SDL_DestroyTexture(upload.texture);
    }
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

SDL_Texture* UiRenderer::TextureFor(const engine::Texture2D& texture) {
    if (texture.width() < 1 || texture.height() < 1) {
        return nullptr;
    }
    Upload& upload = textures_[&texture];
    upload.usedInFrame = frame_;
    if (upload.texture != nullptr && upload.revision == texture.revision()) {
        return upload.texture;
    }
    if (upload.texture != nullptr &&
        (upload.width != texture.width() || upload.height != texture.height())) {
        SDL_DestroyTexture(upload.texture);
        upload.texture = nullptr;
    }
    if (upload.texture == nullptr) {
        upload.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                              texture.width(), texture.height());
        if (upload.texture == nullptr) {
            textures_.erase(&texture);
            return nullptr;
        }
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
        upload.width = texture.width();
        upload.height = texture.height();
    }
    // Row 0 of the texture (its bottom) goes to SDL's row 0, which the frame also keeps at the
    // bottom: texture coordinates need no flip.
    const auto texels = TexelsOf(texture);
    SDL_UpdateTexture(upload.texture, nullptr, texels.data(),
                      texture.width() * static_cast<int>(sizeof(engine::Color32)));
    upload.revision = texture.revision();
    ++uploads_;
    return upload.texture;
}

void UiRenderer::DropUnused() {
    std::erase_if(textures_, [&](auto& entry) {
        if (frame_ - entry.second.usedInFrame < kKeepUnusedFrames) {
            return false;
        }
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void UiRenderer::Draw(std::span<const DrawItem> items, engine::Color32 background) {
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer_);
    bool clipped = false;
    for (const DrawItem& item : items) {
        const std::size_t count = item.indices.size() - item.indices.size() % 3;
        if (count == 0 || item.vertices.empty() ||
            item.vertices.size() > static_cast<std::size_t>(INT32_MAX) ||
            count > static_cast<std::size_t>(INT32_MAX) || !Drawable(item.vertices)) {
            continue;
        }
        if (item.clip) {
            const SDL_Rect rect = PixelsOf(*item.clip, width_, height_);
            if (rect.w == 0 || rect.h == 0) {
                continue;
            }
            SDL_RenderSetClipRect(renderer_, &rect);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipped = false;
        }
        SDL_Texture* texture = item.texture != nullptr ? TextureFor(*item.texture) : nullptr;
        const UIVertex& first = item.vertices.front();
        constexpr int stride = sizeof(UIVertex);
        // SDL checks every index against the vertex count and draws nothing when one is out of
        // range.
        SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), stride,
                              &first.uv0.x, stride, static_cast<int>(item.vertices.size()),
                              item.indices.data(), static_cast<int>(count), sizeof(std::uint32_t));
    }
    SDL_RenderFlush(renderer_);
    DropUnused();
}

engine::Texture2D UiRenderer::Capture() const {
    engine::Texture2D frame(width_, height_);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width_) *
                                        static_cast<std::size_t>(height_));
    SDL_LockSurface(surface_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface_->pitch;
        std::copy_n(reinterpret_cast<const engine::Color32*>(row), width_,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * width_);
    }
    // SDL's triangle blending rounds the frame's own alpha below 255 where it blends; the
    // screen is opaque throughout.
    for (auto& p : pixels) {
        p.a = 255;
    }
    SDL_UnlockSurface(surface_);
    frame.SetPixels(std::move(pixels));
    return frame;
}

}  // namespace vantrel::ui
