// Glyph atlas: shelf packing, growth and texel upload.
#include "platform/engine/ui/GlyphAtlas.h"

#include <algorithm>

namespace vantrel::engine::ui {
namespace {

// Empty texels around every glyph, so that filtering never bleeds into a neighbour.
constexpr int kPadding = 1;

}  // namespace

// Packs glyph bitmaps into one square texture, on shelves that fill from left to right and stack
// upwards. Add checks the bitmap, asks Place for a slot, lets Grow double the texture while none
// is found, and then writes the texels. Slots are kept in texels and survive growth, but Uv
// divides by the current size, so callers must compute coordinates again when the generation
// changes. After a Reset the earlier slots are void.
GlyphAtlas::GlyphAtlas()
    : texture_(std::make_shared<engine::Texture2D>(kInitialSize, kInitialSize,
                                                   engine::TextureFormat::RGBA32)) {
    texture_->name = "Glyph Atlas";
    Reset();
}

void GlyphAtlas::Reset() {
    texture_->Resize(kInitialSize, kInitialSize);
    // Transparent white, so that filtering at glyph edges never darkens the colour.
    texture_->SetPixels(std::vector<engine::Color32>(
        static_cast<std::size_t>(kInitialSize) * kInitialSize, engine::Color32{255, 255, 255, 0}));
    shelves_.clear();
    ++generation_;
    texture_->Apply();
}

std::optional<AtlasSlot> GlyphAtlas::Add(int width, int height,
                                         std::span<const std::uint8_t> coverage, int pitch) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // The last row needs only its width, not a full pitch: a bitmap 5 wide and 3 high with a pitch
    // of 8 needs 8 * 2 + 5 = 21 bytes. A negative pitch fails the comparison with the width.
    if (width > kMaxSize - 2 * kPadding || height > kMaxSize - 2 * kPadding ||
        (width > 0 && height > 0 &&
         (pitch < width ||
          coverage.size() < static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height - 1) +
                                static_cast<std::size_t>(width)))) {
        return std::nullopt;
    }
    std::optional<AtlasSlot> slot = Place(width, height);
    // Ends after at most four doublings, from 256 to 4096, because Grow then returns false.
    while (!slot && Grow()) {
        slot = Place(width, height);
    }
    if (!slot || width == 0 || height == 0) {
        return slot;
    }
    std::vector<engine::Color32> block(static_cast<std::size_t>(width) *
                                       static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        // Texel rows run from the bottom; bitmap rows from the top.
        const std::uint8_t* src = coverage.data() + static_cast<std::size_t>(height - 1 - row) *
                                                        static_cast<std::size_t>(pitch);
        for (int col = 0; col < width; ++col) {
            block[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(col)] = engine::Color32{255, 255, 255, src[col]};
        }
    }
    texture_->SetPixelBlock(slot->x, slot->y, width, height, block);
    texture_->Apply();
    return slot;
}

std::optional<AtlasSlot> GlyphAtlas::Place(int width, int height) {
    // An empty glyph, such as a space, succeeds with an empty slot, so that it is not mistaken for
    // a full atlas.
    if (width == 0 || height == 0) {
        return AtlasSlot{0, 0, 0, 0};
    }
    const int w = width + kPadding;
    const int h = height + kPadding;
    const int size = texture_->width();
    // The lowest shelf that is tall enough without wasting more than a third of it.
    for (Shelf& shelf : shelves_) {
        // A shelf 30 high takes padded heights from 20 to 30, since 20 * 3 = 60 reaches 58 and 19
        // * 3 = 57 does not. Lower glyphs go to another shelf.
        if (h <= shelf.height && h * 3 >= shelf.height * 2 - 2 && shelf.used + w <= size) {
            const AtlasSlot slot{shelf.used, shelf.y, width, height};
            shelf.used += w;
            return slot;
        }
    }
    // The first shelf starts one texel in, and the padding in w and h lies to the right and above.
    // A first glyph of 10 × 12 lands at (1, 1), the next one on that shelf at x = 12, and the next
    // shelf at y = 14.
    const int top = shelves_.empty() ? kPadding : shelves_.back().y + shelves_.back().height;
    if (top + h > texture_->height() || kPadding + w > size) {
        return std::nullopt;
    }
    shelves_.push_back(Shelf{top, h, kPadding + w});
    return AtlasSlot{kPadding, top, width, height};
}

bool GlyphAtlas::Grow() {
    const int size = texture_->width();
    if (size >= kMaxSize) {
        return false;
    }
    // Copied out first because the whole texture is then filled with transparent white. Writing
    // the copy back at (0, 0) is what keeps existing slots valid.
    const std::vector<engine::Color32> old = texture_->pixels();
    const int bigger = size * 2;
    texture_->Resize(bigger, bigger);
    texture_->SetPixels(std::vector<engine::Color32>(
        static_cast<std::size_t>(bigger) * static_cast<std::size_t>(bigger),
        engine::Color32{255, 255, 255, 0}));
    texture_->SetPixelBlock(0, 0, size, size, old);
    ++generation_;
    return true;
}

// A slot at x = 64 gives 0.25 in a texture 256 wide and 0.125 once it has grown to 512.
engine::Rect GlyphAtlas::Uv(const AtlasSlot& slot) const {
    const auto w = static_cast<float>(texture_->width());
    const auto h = static_cast<float>(texture_->height());
    return {static_cast<float>(slot.x) / w, static_cast<float>(slot.y) / h,
            static_cast<float>(slot.width) / w, static_cast<float>(slot.height) / h};
}

}  // namespace vantrel::engine::ui
