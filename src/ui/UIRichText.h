// Rich text: a text component whose markup may carry effect tags. The markup is parsed into a
// display string and effects; the text generator lays the display string out; the widget then
// emits the glyph quads itself, adding outlines (tinted copies around each glyph), vertical
// two-colour gradients per line and hidden characters. Shadow, underline and click tags only
// mark their characters in the shared character table, which scripts can read and write.
// Everything is recomputed on each rebuild.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/Text.h"
#include "ui/UIRichTextEffect.h"
#include "ui/UIRichTextParser.h"

namespace vantrel::ui {

/// @brief A text widget with effect tags.
class UIRichText : public engine::CloneableComponent<UIRichText, engine::ui::Text> {
  public:
    using Tags = UIRichTextTags;
    using Effect = UIRichTextEffect;

    /// @brief What the last rebuilt widget knows of one display character.
    struct CharInfo {
        /// @brief Drawn opaque (false: alpha 0, or beyond the generated characters).
        bool visible = false;
        std::uint8_t outlineDeep = 0;
        std::uint8_t gradientDeep = 0;
        std::uint8_t shadowDeep = 0;
        std::uint8_t underlineDeep = 0;
        std::uint8_t clickDeep = 0;
        /// @brief The generator's line of the character.
        int line = 0;
    };

    /// @brief The step by which the character table grows.
    static constexpr int charsCacheStep = 32;
    /// @brief Most quads the outlines and gradients of one text add to its glyphs (about
    /// 17 MB of mesh). The glyphs are always drawn; effects past the bound are left out and
    /// the text is logged as cut.
    static constexpr int kMaxEffectQuads = 1 << 16;
    /// @brief The character table of the widget rebuilt last, shared by every rich text; never
    /// shrinks. Entries beyond the generator's longest text are never used.
    static std::vector<CharInfo>& chars();

    UIRichText() = default;
    explicit UIRichText(std::string markup) : CloneableComponent(std::move(markup)) {}
    UIRichText(const UIRichText& other);

    /// @brief The display string of the last rebuild (the markup itself when it was drawn
    /// as plain text).
    const std::string& parsedText() const { return parsedText_; }
    /// @brief Where display character `index` lies after the last rebuild, in the
    /// rectangle's local pixels (relative to its pivot, y up): from the pen at its left edge,
    /// as wide as it moves the pen and as high as its line. Empty at the origin for a
    /// character that was not laid out.
    engine::Rect charRect(int index) const;
    /// @brief The effects of the last rebuild, sorted by tag, then depth.
    const std::vector<Effect>& effects() const { return effects_; }

    /// @brief Grows the character table to at least `cacheSize` entries (in steps of 32, new
    /// entries zero) and resets every entry's visibility and depths.
    static void adjustCharsCacheSize(int cacheSize);
    /// @brief The text generator's tags and the effect tags as the parser reads them: '<', an
    /// optional '/', the longest effect tag name there, then anything up to the first '>'.
    std::size_t TagLengthAt(std::string_view text, std::size_t at) const override;

  protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

  private:
    bool parse();
    void layout();
    /// @brief Writes the generator's lines into the table and hides what it did not lay out.
    void markLines();
    void render();
    void renderEffect(const Effect& eff, int charIndex);
    void applyOutline(const Effect& eff);
    void applyOutlineOnce(const Effect& eff, float dx, float dy, float rx, float ry);
    void applyGradient(const Effect& eff);
    /// @brief The extra copies per quarter circle an outline draws.
    static int precisionOf(const Effect& eff);
    /// @brief Counts `count` effect quads against kMaxEffectQuads; false (and from then on
    /// for the rest of the rebuild) when they do not fit.
    bool reserveEffectQuads(int count);
    void submit();

    CharInfo ci_;
    std::array<engine::ui::UIVertex, 4> temp_{};
    std::array<engine::ui::UIVertex, 4> temp2_{};
    std::string parsedText_;
    std::vector<Effect> effects_;
    std::vector<Effect> es_;
    engine::ui::VertexHelper* vh_ = nullptr;
    UIRichTextParser tp_;
    float unitScale_ = 1.0f;
    int effectQuads_ = 0;
    bool effectsCut_ = false;
};

}  // namespace vantrel::ui
