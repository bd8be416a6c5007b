// Font faces: FreeType loading and rasterizing, HarfBuzz shaping.
#include "platform/engine/ui/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>
#include <hb.h>

#include <cmath>
#include <cstring>

namespace vantrel::engine::ui {
namespace {

// Opens scalable faces, measures and shapes text with HarfBuzz, and renders glyphs to grey
// coverage bitmaps with FreeType. Both libraries work on one shared face whose current size is
// state, so measuring, shaping and rendering each set the size first. Shaping yields glyph
// indices, which rendering takes, not characters. Sizes and positions arrive in 26.6 fixed point,
// 64 units to a pixel, and are divided by this constant: 96 units are 1.5 pixels.
constexpr float k26_6 = 64.0f;

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library, const std::string& path,
                                         int index) {
    FT_Face face = nullptr;
    if (library == nullptr || FT_New_Face(library, path.c_str(), index, &face) != 0) {
        return nullptr;
    }
    // Bitmap-only fonts are refused, since sizes are set freely and synthetic styles work on
    // outlines.
    if (FT_IS_SCALABLE(face) == 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    hb_font_t* font = hb_ft_font_create_referenced(face);
    FT_Done_Face(face);  // the HarfBuzz font holds its own reference
    return std::unique_ptr<FontFace>(new FontFace(hb_ft_font_get_face(font), font));
}

FontFace::FontFace(FT_FaceRec_* face, hb_font_t* font)
    : face_(face), font_(font), buffer_(hb_buffer_create()) {}

FontFace::~FontFace() {
    hb_buffer_destroy(buffer_);
    // Releases the HarfBuzz font's reference to the FreeType face too, so face_ needs no release
    // of its own.
    hb_font_destroy(font_);
}

void FontFace::SetSize(int pixelSize) {
    if (pixelSize == size_) {
        return;
    }
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    // HarfBuzz keeps its own scale, which must be refreshed after the FreeType size changes or
    // advances would stay at the old size.
    hb_ft_font_changed(font_);
    size_ = pixelSize;
}

bool FontFace::HasCharacter(char32_t c) const {
    // Glyph index 0 is the missing-glyph box, so it means the character is absent.
    return FT_Get_Char_Index(face_, c) != 0;
}

FaceMetrics FontFace::Metrics(int pixelSize) {
    SetSize(pixelSize);
    const FT_Size_Metrics& m = face_->size->metrics;
    const float ascent = static_cast<float>(m.ascender) / k26_6;
    // FreeType's descender is negative below the baseline; -256 units become a descent of 4
    // pixels.
    const float descent = -static_cast<float>(m.descender) / k26_6;
    // The line height is never less than ascent plus descent, even when the font reports a smaller
    // one.
    return {ascent, descent, std::max(static_cast<float>(m.height) / k26_6, ascent + descent)};
}

std::vector<ShapedGlyph> FontFace::Shape(std::span<const char32_t> text, int pixelSize) {
    SetSize(pixelSize);
    hb_buffer_clear_contents(buffer_);
    // Keeps a separate starting cluster for each character, combining marks included, so clusters
    // index into the given text.
    hb_buffer_set_cluster_level(buffer_, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    static_assert(sizeof(char32_t) == sizeof(std::uint32_t));
    hb_buffer_add_utf32(buffer_, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    // Fills in script and language from the text; the direction it guesses is overridden next, so
    // this order matters.
    hb_buffer_guess_segment_properties(buffer_);
    // Left to right always: the lines are laid out in logical order.
    hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
    // Value 0 switches these ligature features off over the whole text, so "fi" is not joined by
    // them.
    static const hb_feature_t kFeatures[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('d', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    };
    hb_shape(font_, buffer_, kFeatures, std::size(kFeatures));
    unsigned int count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
    std::vector<ShapedGlyph> out(count);
    for (unsigned int i = 0; i < count; ++i) {
        out[i] = {info[i].codepoint, info[i].cluster, static_cast<float>(pos[i].x_advance) / k26_6,
                  static_cast<float>(pos[i].x_offset) / k26_6,
                  static_cast<float>(pos[i].y_offset) / k26_6};
    }
    return out;
}

GlyphBitmap FontFace::Render(std::uint32_t glyph, int pixelSize, bool syntheticBold,
                             bool syntheticItalic) {
    SetSize(pixelSize);
    GlyphBitmap out;
    // Embedded bitmaps are skipped so that an outline is loaded, which the synthetic styles below
    // need.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0) {
        return out;
    }
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (syntheticBold) {
            // The strength is 1/24 of the size in 26.6 units, at least half a pixel: 48 pixels
            // give 128 units, or 2 pixels; 12 pixels or fewer give 32.
            FT_Outline_Embolden(&slot->outline, std::max<FT_Pos>(pixelSize * 64 / 24, 32));
        }
        if (syntheticItalic) {
            // A slant of about 12 degrees, pivoting on the baseline.
            const FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return out;
    }
    const FT_Bitmap& bm = slot->bitmap;
    // The copy below expects one byte per pixel and rows stored top down; other layouts give an
    // empty bitmap.
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.pitch < 0) {
        return out;
    }
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.pitch = bm.pitch;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // Counts whole rows including padding, so readers must step by pitch, not width.
    const std::size_t bytes = static_cast<std::size_t>(bm.pitch) * bm.rows;
    out.coverage.resize(bytes);
    // A blank glyph such as a space has no pixels to copy. Others are copied because the next
    // glyph loaded reuses the slot.
    if (bytes > 0) {
        std::memcpy(out.coverage.data(), bm.buffer, bytes);
    }
    return out;
}

}  // namespace vantrel::engine::ui
