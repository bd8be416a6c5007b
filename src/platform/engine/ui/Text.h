// Text: a UI graphic that shows a string in a font of a given size.
#pragma once

#include <string>

#include "platform/engine/ui/MaskableGraphic.h"

namespace vantrel::ui {

/// @brief Horizontal and vertical placement of text inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// @brief A text component.
class Text : public engine::CloneableComponent<Text, MaskableGraphic> {
  public:
    Text() = default;
    explicit Text(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    /// @brief Sets the shown string; a change is rebuilt in this frame.
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);

  private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace vantrel::ui
