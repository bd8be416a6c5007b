// Fonts: a family of faces (normal, bold, italic, bold-italic; missing styles are synthesized
// from the normal face) with fallback fonts for characters it lacks, and one glyph atlas into
// which every glyph drawn with the font goes, fallback glyphs included. Graphics that sample
// the atlas register with the font and are marked for a rebuild whenever the atlas's texture
// coordinates change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/ui/FontFace.h"
#include "platform/engine/ui/GlyphAtlas.h"

namespace vantrel::engine::ui {

class Graphic;

/// @brief Style of a font.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// @brief A glyph in the atlas and where it sits relative to the pen.
struct AtlasGlyph {
    AtlasSlot slot;
    int left = 0;
    int top = 0;
};

/// @brief A font family with its fallbacks and glyph atlas.
class Font {
  public:
    /// @brief The face that draws a character, and the styles it must synthesize.
    struct FaceChoice {
        FontFace* face = nullptr;
        bool syntheticBold = false;
        bool syntheticItalic = false;
        bool operator==(const FaceChoice&) const = default;
    };

    /// @brief A font named `name` over its style faces (index by FontStyle; null: none).
    Font(std::string name, std::vector<FontFace*> styles);

    const std::string& name() const { return name_; }
    /// @brief False when not even the normal face could be opened (nothing is drawn).
    bool available() const { return !styles_.empty() && styles_[0] != nullptr; }
    void AddFallback(std::shared_ptr<Font> fallback);

    /// @brief The atlas texture every glyph of this font is drawn from.
    const std::shared_ptr<engine::Texture2D>& texture() const { return atlas_.texture(); }
    const GlyphAtlas& atlas() const { return atlas_; }
    /// @brief Counts how often the atlas was emptied; glyphs placed before a reset are gone.
    int resets() const { return resets_; }

    /// @brief The face for `c`: this font's face of the style when it has the character,
    /// else the first fallback that has it, else this font's face (its missing-glyph box).
    FaceChoice Choose(char32_t c, bool bold, bool italic) const;
    /// @brief Line metrics of the normal face (zero when unavailable).
    FaceMetrics Metrics(int pixelSize) const;
    /// @brief The glyph in the atlas, rasterized on first use (an empty slot when it cannot
    /// be placed).
    AtlasGlyph Glyph(const FaceChoice& face, std::uint32_t glyph, int pixelSize);

    /// @brief Marks `graphic` for a rebuild whenever the atlas coordinates change.
    void Track(const std::shared_ptr<Graphic>& graphic);

  private:
    struct Key {
        const FontFace* face;
        std::uint32_t glyph;
        int size;
        bool bold;
        bool italic;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    FaceChoice ChooseOwn(bool bold, bool italic) const;
    void TextureChanged();

    std::string name_;
    std::vector<FontFace*> styles_;
    std::vector<std::shared_ptr<Font>> fallbacks_;
    GlyphAtlas atlas_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    std::unordered_map<const Graphic*, std::weak_ptr<Graphic>> users_;
    int resets_ = 0;
};

}  // namespace vantrel::engine::ui
