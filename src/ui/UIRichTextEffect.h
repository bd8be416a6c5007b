// Rich text effects: the tag kinds of rich text markup and the record of one tag's effect on a
// range of the display string.
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

namespace vantrel::ui {

/// @brief The tag kinds of rich text markup; 1 to 4 are the text generator's own tags.
enum class UIRichTextTags : int {
    Unknown = 0,
    Color = 1,
    B = 2,
    I = 3,
    Size = 4,
    Image = 5,
    Shadow = 6,
    Outline = 7,
    Text = 8,
    Gradient = 9,
    Underline = 10,
    Click = 11,
    /// @brief The number of kinds (script name "_Count").
    Count = 12,
};

/// @brief True for the tags the text generator understands itself (kept in the display string).
constexpr bool IsNativeTag(UIRichTextTags tag) {
    return tag >= UIRichTextTags::Color && tag <= UIRichTextTags::Size;
}

/// @brief One tag's effect. Positions count UTF-16 units.
struct UIRichTextEffect {
    UIRichTextTags tag = UIRichTextTags::Unknown;
    /// @brief Custom tag: display position where the content starts; native tag: markup
    /// position of its opening '<'.
    int ia = 0;
    /// @brief Custom tag: display position where the content ends (exclusive).
    int ib = 0;
    /// @brief Number of tags open when this one opened.
    std::uint8_t deep = 0;
    float w = 0.0f;
    float h = 0.0f;
    /// @brief Outline: offset distance.
    float size = 0.0f;
    /// @brief Outline: extra copies per quarter circle.
    int precision = 0;
    /// @brief Outline colour; gradient top colour.
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    /// @brief Gradient bottom colour.
    engine::Color color2{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace vantrel::ui
