// Font faces: one font file (or one face of a collection) opened with FreeType and shaped
// with HarfBuzz. A face answers which characters it has, its line metrics at a pixel size,
// the shaped glyphs of a run of characters and the coverage bitmap of one glyph, with bold
// and slant synthesized for faces that have no such style of their own.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace vantrel::engine::ui {

/// @brief Line metrics of a face at one pixel size, in pixels (descent is positive).
struct FaceMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    /// @brief Distance between baselines of single-spaced lines.
    float lineHeight = 0.0f;
};

/// @brief One shaped glyph: which character of the run it draws and how far it moves the pen.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    /// @brief Index of the character in the shaped run.
    std::uint32_t cluster = 0;
    float advance = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

/// @brief A rasterized glyph: coverage rows top first, and where it sits relative to the pen.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int pitch = 0;
    /// @brief From the pen to the bitmap's left edge.
    int left = 0;
    /// @brief From the baseline up to the bitmap's top edge.
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// @brief An open font face.
class FontFace {
  public:
    /// @brief Opens face `index` of the file; null when it cannot be read.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const std::string& path,
                                          int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool HasCharacter(char32_t c) const;
    FaceMetrics Metrics(int pixelSize);
    /// @brief Shapes `text` at `pixelSize` (ligatures off, so characters and glyphs stay
    /// one to one for ordinary scripts).
    std::vector<ShapedGlyph> Shape(std::span<const char32_t> text, int pixelSize);
    /// @brief The glyph's coverage; synthetic bold thickens the outline, synthetic italic
    /// slants it.
    GlyphBitmap Render(std::uint32_t glyph, int pixelSize, bool syntheticBold,
                       bool syntheticItalic);

  private:
    FontFace(FT_FaceRec_* face, hb_font_t* font);
    void SetSize(int pixelSize);

    FT_FaceRec_* face_;
    hb_font_t* font_;
    hb_buffer_t* buffer_;
    int size_ = 0;
};

}  // namespace vantrel::engine::ui
