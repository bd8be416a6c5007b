// Text: field changes, generator settings and the mesh step.
#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/FontLibrary.h"

namespace vantrel::engine::ui {

// Holds the text's fields and turns them into a mesh through the cached generator. The setters go
// through Change, which marks the vertices dirty only when the value differs, so writing the same
// value again costs no rebuild. On a rebuild OnPopulateMesh calls LayOut, which gathers the fields
// into settings, registers with the font and fills the generator. The resulting quads are then
// scaled back from generator pixels to the rectangle's pixels.
template <class T>
void Text::Change(T& field, T value) {
    if (field == value) {
        return;
    }
    field = std::move(value);
    SetVerticesDirty();
}

void Text::SetText(std::string text) {
    Change(text_, std::move(text));
}

// The fallback is looked up on each call and not stored, so font_ stays null until a font is set.
std::shared_ptr<Font> Text::font() const {
    return font_ != nullptr ? font_ : FontLibrary::Default();
}

// Compares the stored pointer, not the resolved font: setting the default font explicitly on a
// text that had none still counts as a change.
void Text::SetFont(std::shared_ptr<Font> font) {
    Change(font_, std::move(font));
}

std::string Text::fontName() const {
    return font()->name();
}

void Text::SetFontByName(const std::string& name) {
    if (auto found = FontLibrary::Get(name)) {
        SetFont(std::move(found));
        return;
    }
    engine::Log::Error("Text: unknown font '" + name + "'; the font stays " + font()->name());
}

// Stored as given; the limits are applied to the generator's copy of the settings, so a size of 0
// reads back as 0 but is laid out as 1.
void Text::SetFontSize(int size) {
    Change(layout_.fontSize, size);
}

void Text::SetFontStyle(FontStyle style) {
    Change(layout_.fontStyle, style);
}

// A negative spacing is laid out as 0 and one that is not finite as 1, while the getter keeps
// returning the value that was set.
void Text::SetLineSpacing(float spacing) {
    Change(layout_.lineSpacing, spacing);
}

void Text::SetSupportRichText(bool on) {
    Change(layout_.richText, on);
}

std::size_t Text::TagLengthAt(std::string_view text, std::size_t at) const {
    return layout_.richText ? TextGenerator::TagLength(text, at) : 0;
}

void Text::SetAlignment(TextAnchor alignment) {
    Change(layout_.alignment, alignment);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    Change(layout_.horizontalOverflow, mode);
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    Change(layout_.verticalOverflow, mode);
}

void Text::SetResizeTextForBestFit(bool on) {
    Change(layout_.bestFit, on);
}

void Text::SetResizeTextMinSize(int size) {
    Change(layout_.bestFitMinSize, size);
}

void Text::SetResizeTextMaxSize(int size) {
    Change(layout_.bestFitMaxSize, size);
}

std::shared_ptr<engine::Texture2D> Text::mainTexture() const {
    return font()->texture();
}

float Text::pixelsPerUnit() const {
    if (sceneObjectPtr() == nullptr) {
        return 1.0f;
    }
    // The sign is dropped so that a mirrored object keeps a positive scale: -2 gives 2, and 0
    // gives 0.25. The result is never 0, which OnPopulateMesh needs for its division.
    const float scale = std::abs(transform().lossyScale().y);
    return std::isfinite(scale) ? std::clamp(scale, 0.25f, 4.0f) : 1.0f;
}

TextSettings Text::GenerationSettings(engine::Vector2 extents) const {
    TextSettings s;
    // Assigns the whole TextLayout base at once, so a field added to that struct reaches the
    // generator without a change here.
    static_cast<TextLayout&>(s) = layout_;
    s.font = font();
    s.color = color();
    s.extents = extents;
    const engine::RectTransform* rt = sceneObjectPtr() != nullptr ? rectTransform() : nullptr;
    s.pivot = rt != nullptr ? rt->pivot() : engine::Vector2{0.5f, 0.5f};
    s.scaleFactor = pixelsPerUnit();
    return s;
}

engine::Rect Text::LocalRect() const {
    const engine::RectTransform* rt = sceneObjectPtr() != nullptr ? rectTransform() : nullptr;
    return rt != nullptr ? rt->rect() : engine::Rect{};
}

// Measures at fontSize even with best fit on, and leaves the results of the last rebuild in the
// generator untouched.
float Text::preferredWidth() {
    return generator_.PreferredWidth(text_, GenerationSettings({}));
}

float Text::preferredHeight() {
    const engine::Rect r = LocalRect();
    return generator_.PreferredHeight(text_, GenerationSettings({r.width, r.height}));
}

// The text must be owned by a shared_ptr, since shared_from_this throws otherwise.
TextSettings Text::LayOut(std::string_view text) {
    const engine::Rect r = LocalRect();
    TextSettings settings = GenerationSettings({r.width, r.height});
    // Registered before laying out: glyphs added now may grow the atlas under this text too.
    settings.font->Track(std::static_pointer_cast<Graphic>(shared_from_this()));
    generator_.Populate(text, settings);
    if (generator_.cut()) {
        engine::Log::Error("Text: a text longer than " +
                           std::to_string(TextGenerator::kMaxCharacters) +
                           " characters is shown cut");
    }
    return settings;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    const TextSettings settings = LayOut(text_);
    const float unit = settings.scaleFactor;
    const std::vector<UIVertex>& verts = generator_.vertices();
    std::array<UIVertex, 4> quad;
    for (std::size_t k = 0; k + 3 < verts.size(); k += 4) {
        // Characters that draw nothing have an empty quad at the pen.
        if (verts[k].position.x == verts[k + 2].position.x &&
            verts[k].position.y == verts[k + 2].position.y) {
            continue;
        }
        for (std::size_t i = 0; i < 4; ++i) {
            quad[i] = verts[k + i];
            // The generator worked at the object's scale: at a scale of 2, a vertex at 30 lands at
            // 15 in the rectangle.
            quad[i].position = quad[i].position * (1.0f / unit);
        }
        vh.AddUIVertexQuad(quad);
    }
}

}  // namespace vantrel::engine::ui
