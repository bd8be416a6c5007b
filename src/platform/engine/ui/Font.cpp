// Fonts: face choice, fallback, glyph caching and atlas users.
#include "platform/engine/ui/Font.h"

#include <functional>

#include "platform/engine/ui/Graphic.h"

namespace vantrel::engine::ui {

// Picks a face for each character, rasterizes glyphs on demand and keeps them in one atlas shared
// by the font and its fallbacks. A caller passes the result of Choose to Glyph, which returns a
// cached placement or renders and adds the bitmap. When adding changes the atlas generation, the
// tracked graphics are marked dirty so that they rebuild with current coordinates.
Font::Font(std::string name, std::vector<FontFace*> styles)
    : name_(std::move(name)), styles_(std::move(styles)) {
    // Pads to one entry per FontStyle, so indexing by style stays in bounds even for an empty
    // list.
    styles_.resize(4, nullptr);
}

void Font::AddFallback(std::shared_ptr<Font> fallback) {
    if (fallback != nullptr && fallback.get() != this) {
        fallbacks_.push_back(std::move(fallback));
    }
}

Font::FaceChoice Font::ChooseOwn(bool bold, bool italic) const {
    const auto style =
        static_cast<std::size_t>(bold ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold)
                                      : (italic ? FontStyle::Italic : FontStyle::Normal));
    if (styles_[style] != nullptr) {
        return {styles_[style], false, false};
    }
    // Closest real style first, then synthesize the rest.
    if (bold && italic && styles_[static_cast<std::size_t>(FontStyle::Bold)] != nullptr) {
        // A real bold face needs only the slant synthesized; it is preferred over a real italic,
        // which would need emboldening.
        return {styles_[static_cast<std::size_t>(FontStyle::Bold)], false, true};
    }
    if (bold && italic && styles_[static_cast<std::size_t>(FontStyle::Italic)] != nullptr) {
        return {styles_[static_cast<std::size_t>(FontStyle::Italic)], true, false};
    }
    return {styles_[0], bold, italic};
}

Font::FaceChoice Font::Choose(char32_t c, bool bold, bool italic) const {
    const FaceChoice own = ChooseOwn(bold, italic);
    if (own.face != nullptr && own.face->HasCharacter(c)) {
        return own;
    }
    for (const auto& fallback : fallbacks_) {
        if (!fallback->available()) {
            continue;
        }
        // Only the fallback's own styles are tried, not its fallbacks. The availability check
        // above guarantees a normal face, so the choice is never null here.
        const FaceChoice other = fallback->ChooseOwn(bold, italic);
        if (other.face->HasCharacter(c)) {
            return other;
        }
    }
    return own;
}

FaceMetrics Font::Metrics(int pixelSize) const {
    return available() ? styles_[0]->Metrics(pixelSize) : FaceMetrics{};
}

std::size_t Font::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>{}(k.face);
    h = h * 31 + k.glyph;
    h = h * 31 + static_cast<std::size_t>(k.size);
    // The two style flags take the low bits: bold adds 2, italic 1, both 3.
    return h * 4 + (k.bold ? 2U : 0U) + (k.italic ? 1U : 0U);
}

AtlasGlyph Font::Glyph(const FaceChoice& face, std::uint32_t glyph, int pixelSize) {
    if (face.face == nullptr) {
        return {};
    }
    // The synthetic flags belong to the key because the same face and glyph give different bitmaps
    // with them.
    const Key key{face.face, glyph, pixelSize, face.syntheticBold, face.syntheticItalic};
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) {
        return it->second;
    }
    const GlyphBitmap bm =
        face.face->Render(glyph, pixelSize, face.syntheticBold, face.syntheticItalic);
    const int generation = atlas_.generation();
    std::optional<AtlasSlot> slot = atlas_.Add(bm.width, bm.height, bm.coverage, bm.pitch);
    // A glyph a quarter of the maximum size or more, in either direction, gets an empty slot
    // instead of emptying the atlas for everyone.
    if (!slot && bm.width < GlyphAtlas::kMaxSize / 4 && bm.height < GlyphAtlas::kMaxSize / 4) {
        // Full at its largest size: start over; the texts that lose their glyphs rebuild.
        atlas_.Reset();
        // Cached slots refer to the emptied atlas, so they must go with it.
        glyphs_.clear();
        ++resets_;
        slot = atlas_.Add(bm.width, bm.height, bm.coverage, bm.pitch);
    }
    const AtlasGlyph out{slot.value_or(AtlasSlot{}), bm.left, bm.top};
    // Failed placements are cached as well, as empty slots, and are not retried until a reset
    // clears the cache.
    glyphs_.emplace(key, out);
    if (atlas_.generation() != generation) {
        TextureChanged();
    }
    return out;
}

void Font::Track(const std::shared_ptr<Graphic>& graphic) {
    if (graphic != nullptr) {
        // Keyed by address, so tracking a graphic twice keeps one entry; the weak pointer does not
        // keep it alive.
        users_[graphic.get()] = graphic;
    }
}

void Font::TextureChanged() {
    for (auto it = users_.begin(); it != users_.end();) {
        const std::shared_ptr<Graphic> g = it->second.lock();
        if (g == nullptr || g->destroyed()) {
            // Expired and destroyed graphics are dropped here, during the walk.
            it = users_.erase(it);
            continue;
        }
        g->SetVerticesDirty();
        ++it;
    }
}

}  // namespace vantrel::engine::ui
