// Input caret: the graphic an input field puts just under its text to draw the caret or the
// selection. It has the text's rectangle and draws the field's caret rectangles in the caret
// or selection colour; it takes no pointer hits and is not copied with its object.
#pragma once

#include <memory>

#include "platform/engine/ui/MaskableGraphic.h"

namespace vantrel::engine::ui {

class InputField;

/// @brief The caret and selection of one input field.
class InputCaret : public MaskableGraphic {
  public:
    explicit InputCaret(std::weak_ptr<InputField> field) : field_(std::move(field)) {
        SetRaycastTarget(false);
    }

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    std::weak_ptr<InputField> field_;
};

}  // namespace vantrel::engine::ui
