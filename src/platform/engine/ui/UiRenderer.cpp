// UI renderer: the frame's SDL surface, the texture conversion cache, the plan of each frame
// and the bands that draw it.
#include "platform/engine/ui/UiRenderer.h"

#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>

namespace vantrel::engine::ui {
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
/// Bands are at least this many rows high: thinner ones cost more in set-up than they save.
constexpr int kMinBandRows = 32;
/// Bands per thread, when there are several threads.
constexpr int kBandsPerThread = 4;
/// Solid colours a thread keeps made between frames.
constexpr std::size_t kMaxSolids = 1024;
/// RGBA bytes in memory, read as one little-endian word.
constexpr pixman_format_code_t kFormat = PIXMAN_a8b8g8r8;

/// SDL's software renderer shares state between its renderers (its surfaces' pixel formats are
/// kept once for the whole process), so the threads call it one at a time. Triangles are the
/// rare case; the rectangle paths never wait for this.
std::mutex& SdlLock() {
    static std::mutex lock;
    return lock;
}

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

std::uint32_t Premultiplied(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    auto times = [a](std::uint32_t c) { return (c * a + 127U) / 255U; };
    return times(r) | (times(g) << 8U) | (times(b) << 16U) | (a << 24U);
}

std::uint32_t Premultiplied(engine::Color32 c) {
    return Premultiplied(c.r, c.g, c.b, c.a);
}

bool White(engine::Color32 c) {
    return c.r == 255 && c.g == 255 && c.b == 255;
}

/// Texels as SDL expects them for an RGBA texture; a coverage-only texture samples white with
/// its alpha, so that vertex colours tint it (glyphs).
std::vector<engine::Color32> SdlTexelsOf(const engine::Texture2D& texture) {
    std::vector<engine::Color32> texels = texture.pixels();
    if (texture.format() == engine::TextureFormat::Alpha8) {
        for (auto& t : texels) {
            t = engine::Color32{255, 255, 255, t.a};
        }
    }
    return texels;
}

/// The 16.16 step and start that pick, for the k-th pixel of a `pixels` long run over
/// `texels` texels from `first`, the texel (first * 65536 + step / 2 + k * step) >> 16.
struct Steps {
    pixman_fixed_t step;
    pixman_fixed_t offset;
};

Steps StepsFor(int first, int texels, int pixels) {
    const std::int64_t step = (static_cast<std::int64_t>(texels) << 16) / pixels;
    // pixman maps the middle of pixel k to step * k + round(step / 2) + offset and samples the
    // texel under that point less its smallest step.
    const std::int64_t offset =
        (static_cast<std::int64_t>(first) << 16) + step / 2 - (step + 1) / 2 + pixman_fixed_e;
    return {static_cast<pixman_fixed_t>(step), static_cast<pixman_fixed_t>(offset)};
}

/// Gives `image` the nearest-texel mapping of `source` over `dest`, the source counted from
/// `origin` texels in.
void MapNearest(pixman_image_t* image, const PixelRect& source, const PixelRect& dest, int originX,
                int originY) {
    const Steps x = StepsFor(source.x - originX, source.w, dest.w);
    const Steps y = StepsFor(source.y - originY, source.h, dest.h);
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    t.matrix[0][0] = x.step;
    t.matrix[0][2] = x.offset;
    t.matrix[1][1] = y.step;
    t.matrix[1][2] = y.offset;
    pixman_image_set_transform(image, &t);
    pixman_image_set_filter(image, PIXMAN_FILTER_NEAREST, nullptr, 0);
}

bool Unscaled(const DrawOp& op) {
    return op.source.w == op.dest.w && op.source.h == op.dest.h;
}

/// No more threads than bands of the least height: a short frame has fewer.
int ThreadsFor(int height, int threads) {
    return std::clamp(height / kMinBandRows, 1, std::clamp(threads, 1, BandPool::kMaxThreads));
}

}  // namespace

/// Texels in pixman's terms, and the images each thread reads them through: one as they are,
/// one under a mapping set per draw. Every thread has its own, since a pixman image is not
/// shared between threads.
struct UiRenderer::Pixels {
    pixman_format_code_t format = kFormat;
    int width = 0;
    int height = 0;
    /// Premultiplied RGBA words, or one coverage byte per texel with rows padded to words.
    std::vector<std::uint32_t> words;
    int stride = 0;
    std::vector<pixman_image_t*> plain;
    std::vector<pixman_image_t*> mapped;

    explicit Pixels(std::size_t bands) : plain(bands), mapped(bands) {}
    ~Pixels() { Release(); }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    /// Drops the bands' images (before the words change).
    void Release() {
        for (auto* slots : {&plain, &mapped}) {
            for (auto*& image : *slots) {
                if (image != nullptr) {
                    pixman_image_unref(image);
                }
                image = nullptr;
            }
        }
    }

    pixman_image_t* Image(bool forMapping, std::size_t band) {
        pixman_image_t*& slot = (forMapping ? mapped : plain)[band];
        if (slot == nullptr) {
            slot = pixman_image_create_bits(format, width, height, words.data(), stride);
        }
        return slot;
    }
};

/// The texels of part of a texture tinted by one colour, kept while frames draw them.
struct UiRenderer::Tinted {
    PixelRect source;
    engine::Color32 colour;
    std::uint64_t usedInFrame = 0;
    Pixels pixels;

    explicit Tinted(std::size_t bands) : pixels(bands) {}
};

/// A texture converted for drawing.
struct UiRenderer::Texels {
    std::uint64_t revision = 0;
    std::uint64_t usedInFrame = 0;
    bool coverage = false;
    Pixels pixels;
    /// Per thread: an SDL copy for triangles, made when a triangle samples it.
    std::vector<SDL_Texture*> sdl;
    std::vector<std::unique_ptr<Tinted>> tints;

    explicit Texels(std::size_t bands) : pixels(bands), sdl(bands) {}
    ~Texels() { Release(); }
    Texels(const Texels&) = delete;
    Texels& operator=(const Texels&) = delete;

    int width() const { return pixels.width; }
    int height() const { return pixels.height; }

    void Release() {
        pixels.Release();
        tints.clear();
        for (auto*& texture : sdl) {
            if (texture != nullptr) {
                SDL_DestroyTexture(texture);
            }
            texture = nullptr;
        }
    }
};

/// Rows y0 .. y0 + rows of the frame, as an image of their own.
struct UiRenderer::Band {
    int y0 = 0;
    int rows = 0;
    pixman_image_t* target = nullptr;

    Band(SDL_Surface* frame, int y0From, int rowCount) : y0(y0From), rows(rowCount) {
        auto* first = static_cast<std::uint8_t*>(frame->pixels) +
                      static_cast<std::ptrdiff_t>(y0) * frame->pitch;
        target = pixman_image_create_bits(kFormat, frame->w, rows,
                                          reinterpret_cast<std::uint32_t*>(first), frame->pitch);
    }
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;
    ~Band() { pixman_image_unref(target); }
};

/// What one thread of the pool draws with, whichever band it draws.
struct UiRenderer::Worker {
    std::size_t index = 0;
    /// Made when a frame first has triangles: its own surface header over the frame's pixels,
    /// since the renderer sets the surface's clip rectangle as it draws.
    SDL_Surface* sdlSurface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unordered_map<std::uint32_t, pixman_image_t*> solids;

    explicit Worker(std::size_t i) : index(i) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        ClearSolids();
        if (sdl != nullptr) {
            SDL_DestroyRenderer(sdl);
        }
        if (sdlSurface != nullptr) {
            SDL_FreeSurface(sdlSurface);
        }
    }

    void ClearSolids() {
        for (auto& [colour, image] : solids) {
            pixman_image_unref(image);
        }
        solids.clear();
    }

    pixman_image_t* Solid(std::uint32_t premultiplied) {
        const auto it = solids.find(premultiplied);
        if (it != solids.end()) {
            return it->second;
        }
        if (solids.size() >= kMaxSolids) {
            ClearSolids();
        }
        auto wide = [&](unsigned shift) {
            return static_cast<std::uint16_t>(((premultiplied >> shift) & 0xFFU) * 257U);
        };
        const pixman_color_t colour{wide(0), wide(8), wide(16), wide(24)};
        pixman_image_t* image = pixman_image_create_solid_fill(&colour);
        solids.emplace(premultiplied, image);
        return image;
    }
};

UiRenderer::UiRenderer(int width, int height, int threads)
    : width_(width), height_(height), pool_(ThreadsFor(height, threads)) {
    if (width < 1 || height < 1) {
        throw std::runtime_error("UI frame size " + std::to_string(width) + "x" +
                                 std::to_string(height) + " is not positive");
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_ == nullptr) {
        Fail("cannot create the UI frame");
    }
    for (int w = 0; w < pool_.threads(); ++w) {
        workers_.push_back(std::make_unique<Worker>(static_cast<std::size_t>(w)));
    }
    // One band for one thread; with more, a few bands each, so that the threads that run take
    // over the bands of one that starts late.
    const int count = pool_.threads() == 1
                          ? 1
                          : std::clamp(height / kMinBandRows, 1, pool_.threads() * kBandsPerThread);
    for (int b = 0; b < count; ++b) {
        const int y0 = height * b / count;
        bands_.push_back(std::make_unique<Band>(surface_, y0, height * (b + 1) / count - y0));
    }
}

UiRenderer::~UiRenderer() {
    // Textures made by the workers' SDL renderers go before the renderers.
    textures_.clear();
    workers_.clear();
    bands_.clear();
    SDL_FreeSurface(surface_);
}

UiRenderer::Texels* UiRenderer::TexelsFor(const engine::Texture2D& texture) {
    if (texture.width() < 1 || texture.height() < 1) {
        return nullptr;
    }
    auto& slot = textures_[&texture];
    if (!slot) {
        slot = std::make_unique<Texels>(workers_.size());
    }
    Texels& t = *slot;
    t.usedInFrame = frame_;
    if (!t.pixels.words.empty() && t.revision == texture.revision()) {
        return &t;
    }
    t.Release();
    Pixels& p = t.pixels;
    p.width = texture.width();
    p.height = texture.height();
    t.coverage = texture.format() == engine::TextureFormat::Alpha8;
    p.format = t.coverage ? PIXMAN_a8 : kFormat;
    const auto w = static_cast<std::size_t>(p.width);
    const auto& pixels = texture.pixels();
    if (t.coverage) {
        const std::size_t rowWords = (w + 3) / 4;
        p.stride = static_cast<int>(rowWords * 4);
        p.words.assign(rowWords * static_cast<std::size_t>(p.height), 0);
        auto* bytes = reinterpret_cast<std::uint8_t*>(p.words.data());
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            bytes[(i / w) * rowWords * 4 + i % w] = pixels[i].a;
        }
    } else {
        p.stride = static_cast<int>(w * 4);
        p.words.resize(pixels.size());
        std::transform(pixels.begin(), pixels.end(), p.words.begin(),
                       [](engine::Color32 c) { return Premultiplied(c); });
    }
    t.revision = texture.revision();
    ++uploads_;
    return &t;
}

void UiRenderer::PrepareTriangles(const engine::Texture2D* texture, Texels* texels) {
    const std::lock_guard lock(SdlLock());
    for (auto& worker : workers_) {
        if (worker->sdl == nullptr) {
            worker->sdlSurface = SDL_CreateRGBSurfaceWithFormatFrom(
                surface_->pixels, width_, height_, 32, surface_->pitch, SDL_PIXELFORMAT_RGBA32);
            worker->sdl = worker->sdlSurface != nullptr
                              ? SDL_CreateSoftwareRenderer(worker->sdlSurface)
                              : nullptr;
            if (worker->sdl == nullptr) {
                Fail("cannot create the UI renderer");
            }
            SDL_SetRenderDrawBlendMode(worker->sdl, SDL_BLENDMODE_BLEND);
        }
    }
    if (texels == nullptr) {
        return;
    }
    std::vector<engine::Color32> forSdl;
    for (auto& worker : workers_) {
        SDL_Texture*& made = texels->sdl[worker->index];
        if (made != nullptr) {
            continue;
        }
        made = SDL_CreateTexture(worker->sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                 texels->width(), texels->height());
        if (made == nullptr) {
            continue;
        }
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        if (forSdl.empty()) {
            forSdl = SdlTexelsOf(*texture);
        }
        // Row 0 of the texture (its bottom) goes to SDL's row 0, which the frame also keeps at
        // the bottom: texture coordinates need no flip.
        SDL_UpdateTexture(made, nullptr, forSdl.data(),
                          texels->width() * static_cast<int>(sizeof(engine::Color32)));
    }
}

void UiRenderer::PrepareTint(std::size_t op, const engine::Texture2D& texture, Texels& texels) {
    const DrawOp& o = ops_[op];
    const engine::Color32 c = o.color;
    for (const auto& tint : texels.tints) {
        if (tint->source == o.source && tint->colour == c) {
            tint->usedInFrame = frame_;
            tintOf_[op] = tint.get();
            return;
        }
    }
    auto tint = std::make_unique<Tinted>(workers_.size());
    tint->source = o.source;
    tint->colour = c;
    tint->usedInFrame = frame_;
    Pixels& p = tint->pixels;
    p.width = o.source.w;
    p.height = o.source.h;
    p.stride = o.source.w * 4;
    p.words.resize(static_cast<std::size_t>(o.source.w) * static_cast<std::size_t>(o.source.h));
    // As SDL tints: each channel times the tint, cut to whole steps, then premultiplied.
    const auto& pixels = texture.pixels();
    std::size_t n = 0;
    for (int y = o.source.y; y < o.source.y + o.source.h; ++y) {
        const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width());
        for (int x = o.source.x; x < o.source.x + o.source.w; ++x) {
            const engine::Color32 t = pixels[row + static_cast<std::size_t>(x)];
            p.words[n++] = Premultiplied(t.r * c.r / 255U, t.g * c.g / 255U, t.b * c.b / 255U,
                                         t.a * c.a / 255U);
        }
    }
    tintOf_[op] = tint.get();
    texels.tints.push_back(std::move(tint));
}

void UiRenderer::Draw(std::span<const DrawItem> items, engine::Color32 background) {
    ++frame_;
    ops_.clear();
    tintOf_.clear();
    itemStates_.assign(items.size(), ItemState{});
    const PixelRect frame{0, 0, width_, height_};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (!Drawable(item)) {
            continue;
        }
        ItemState& state = itemStates_[i];
        state.clip = item.clip ? ClipPixels(*item.clip, width_, height_) : frame;
        if (state.clip.empty()) {
            continue;
        }
        state.texels = item.texture != nullptr ? TexelsFor(*item.texture) : nullptr;
        const std::size_t first = ops_.size();
        const engine::Texture2D* sampled = state.texels != nullptr ? item.texture : nullptr;
        PlanItem(item, static_cast<std::uint32_t>(i), sampled, ops_);
        tintOf_.resize(ops_.size(), nullptr);
        for (std::size_t o = first; o < ops_.size(); ++o) {
            const DrawOp& op = ops_[o];
            if (op.kind == DrawOp::Kind::Triangles) {
                PrepareTriangles(sampled, state.texels);
            } else if (op.kind == DrawOp::Kind::Copy && state.texels != nullptr &&
                       !state.texels->coverage && !White(op.color) &&
                       !op.dest.Intersect(state.clip).empty()) {
                PrepareTint(o, *item.texture, *state.texels);
            }
        }
    }
    pool_.Run(static_cast<int>(bands_.size()), [&](int band, int thread) {
        DrawBand(*bands_[static_cast<std::size_t>(band)],
                 *workers_[static_cast<std::size_t>(thread)], items, background);
    });
    DropUnused();
}

void UiRenderer::DrawBand(Band& band, Worker& worker, std::span<const DrawItem> items,
                          engine::Color32 background) {
    const PixelRect rows{0, band.y0, width_, band.rows};
    const pixman_color_t clear{static_cast<std::uint16_t>(background.r * 257),
                               static_cast<std::uint16_t>(background.g * 257),
                               static_cast<std::uint16_t>(background.b * 257), 0xFFFF};
    const pixman_box32_t all{0, 0, width_, band.rows};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, band.target, &clear, 1, &all);
    for (std::size_t o = 0; o < ops_.size(); ++o) {
        const DrawOp& op = ops_[o];
        const ItemState& state = itemStates_[op.item];
        const PixelRect area = state.clip.Intersect(rows);
        if (op.kind == DrawOp::Kind::Triangles) {
            if (area.empty()) {
                continue;
            }
            const DrawItem& item = items[op.item];
            const SDL_Rect clip{area.x, area.y, area.w, area.h};
            const std::lock_guard lock(SdlLock());
            SDL_RenderSetClipRect(worker.sdl, &clip);
            SDL_Texture* texture =
                state.texels != nullptr ? state.texels->sdl[worker.index] : nullptr;
            const UIVertex& first = item.vertices.front();
            constexpr int stride = sizeof(UIVertex);
            SDL_RenderGeometryRaw(worker.sdl, texture, &first.position.x, stride,
                                  reinterpret_cast<const SDL_Color*>(&first.color), stride,
                                  &first.uv0.x, stride, static_cast<int>(item.vertices.size()),
                                  item.indices.data() + op.firstIndex,
                                  static_cast<int>(op.indexCount), sizeof(std::uint32_t));
            SDL_RenderFlush(worker.sdl);
            continue;
        }
        const PixelRect r = op.dest.Intersect(area);
        if (r.empty() || op.color.a == 0) {
            continue;
        }
        const int dy = r.y - band.y0;
        if (op.kind == DrawOp::Kind::Fill) {
            const std::uint32_t p = Premultiplied(op.color);
            const pixman_color_t c{static_cast<std::uint16_t>((p & 0xFFU) * 257U),
                                   static_cast<std::uint16_t>(((p >> 8U) & 0xFFU) * 257U),
                                   static_cast<std::uint16_t>(((p >> 16U) & 0xFFU) * 257U),
                                   static_cast<std::uint16_t>(op.color.a * 257U)};
            const pixman_box32_t box{r.x, dy, r.x + r.w, dy + r.h};
            pixman_image_fill_boxes(PIXMAN_OP_OVER, band.target, &c, 1, &box);
            continue;
        }
        Texels& t = *state.texels;
        // A tinted copy reads its own texels, which start at the copied part.
        Tinted* tint = tintOf_[o];
        Pixels& p = tint != nullptr ? tint->pixels : t.pixels;
        const int originX = tint != nullptr ? op.source.x : 0;
        const int originY = tint != nullptr ? op.source.y : 0;
        // Offsets of the drawn part into the whole rectangle; a copy at its own size reads the
        // texels straight, a stretched one through the mapping from the rectangle's corner.
        const int kx = r.x - op.dest.x;
        const int ky = r.y - op.dest.y;
        const bool unscaled = Unscaled(op);
        const int sx = unscaled ? op.source.x - originX + kx : kx;
        const int sy = unscaled ? op.source.y - originY + ky : ky;
        pixman_image_t* texels = p.Image(!unscaled, worker.index);
        if (!unscaled) {
            MapNearest(texels, op.source, op.dest, originX, originY);
        }
        if (t.coverage) {
            // Glyphs: the colour through the coverage.
            pixman_image_composite32(PIXMAN_OP_OVER, worker.Solid(Premultiplied(op.color)), texels,
                                     band.target, 0, 0, sx, sy, r.x, dy, r.w, r.h);
        } else {
            // A tinted copy has the tint's alpha in its texels already.
            pixman_image_t* fade = op.color.a == 255 || tint != nullptr
                                       ? nullptr
                                       : worker.Solid(Premultiplied(255, 255, 255, op.color.a));
            pixman_image_composite32(PIXMAN_OP_OVER, texels, fade, band.target, sx, sy, 0, 0, r.x,
                                     dy, r.w, r.h);
        }
    }
}

void UiRenderer::DropUnused() {
    std::erase_if(textures_, [&](auto& entry) {
        return frame_ - entry.second->usedInFrame >= kKeepUnusedFrames;
    });
    // Tints of a colour that changes every frame (a fading image) last only that frame.
    for (auto& [texture, texels] : textures_) {
        std::erase_if(texels->tints, [&](const auto& tint) { return tint->usedInFrame != frame_; });
    }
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
    // Triangle blending rounds the frame's own alpha below 255 where it blends; the screen is
    // opaque throughout.
    for (auto& p : pixels) {
        p.a = 255;
    }
    SDL_UnlockSurface(surface_);
    frame.SetPixels(std::move(pixels));
    return frame;
}

}  // namespace vantrel::engine::ui
