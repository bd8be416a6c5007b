// Text: a UI graphic that shows a string, laid out by the text generator in its rectangle and
// drawn from its font's glyph atlas. The generator of the last rebuild stays readable, so that
// widgets building their own mesh from the same layout (rich text, input fields) can use it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/MaskableGraphic.h"
#include "platform/engine/ui/TextGenerator.h"

namespace vantrel::engine::ui {

/// @brief A text component.
class Text : public engine::CloneableComponent<Text, MaskableGraphic> {
  public:
    Text() = default;
    explicit Text(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    /// @brief Sets the shown string; a change is rebuilt in this frame.
    void SetText(std::string text);
    /// @brief The font; never null (the default font unless another was set).
    std::shared_ptr<Font> font() const;
    /// @brief Sets the font; null sets the default font.
    void SetFont(std::shared_ptr<Font> font);
    /// @brief The font's family name.
    std::string fontName() const;
    /// @brief Sets the font by family name; an unknown name is logged and changes nothing.
    void SetFontByName(const std::string& name);
    int fontSize() const { return layout_.fontSize; }
    /// @brief Sets the size in pixels (kept within 1..512 when laid out).
    void SetFontSize(int size);
    FontStyle fontStyle() const { return layout_.fontStyle; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return layout_.lineSpacing; }
    void SetLineSpacing(float spacing);
    /// @brief True (the default) when the generator's tags are read.
    bool supportRichText() const { return layout_.richText; }
    void SetSupportRichText(bool on);
    /// @brief Bytes of the tag of this text's markup that starts at `at` of `text` ('<' to '>'),
    /// 0 when none does: the generator's tags while rich text is on. Widgets with tags of their
    /// own add them.
    virtual std::size_t TagLengthAt(std::string_view text, std::size_t at) const;
    TextAnchor alignment() const { return layout_.alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return layout_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return layout_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return layout_.bestFit; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return layout_.bestFitMinSize; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return layout_.bestFitMaxSize; }
    void SetResizeTextMaxSize(int size);

    /// @brief The font's glyph atlas.
    std::shared_ptr<engine::Texture2D> mainTexture() const override;
    /// @brief Generator pixels per pixel of the rectangle: the object's world scale, so that
    /// glyphs are rasterized at the size they are seen (within 1/4..4).
    float pixelsPerUnit() const;
    /// @brief The generator settings for a box of `extents` pixels with this text's fields.
    TextSettings GenerationSettings(engine::Vector2 extents) const;
    /// @brief The generator of the last rebuild.
    const TextGenerator& cachedTextGenerator() const { return generator_; }
    /// @brief The same generator, for widgets that lay out their own string with it.
    TextGenerator& cachedTextGenerator() { return generator_; }
    /// @brief Width the text needs without wrapping, in pixels.
    float preferredWidth();
    /// @brief Height the text needs at the rectangle's width, in pixels.
    float preferredHeight();

  protected:
    /// @brief Lays the text out for the rectangle and adds one quad per drawn glyph.
    void OnPopulateMesh(VertexHelper& vh) override;
    /// @brief Lays `text` out in the cached generator for the rectangle, as the mesh step
    /// does: the text registers with its font (so that a change of the glyph atlas rebuilds
    /// it) and a text that is cut is logged. Returns the settings used.
    TextSettings LayOut(std::string_view text);

  private:
    template <class T>
    void Change(T& field, T value);
    engine::Rect LocalRect() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    TextLayout layout_;
    TextGenerator generator_;
};

}  // namespace vantrel::engine::ui
