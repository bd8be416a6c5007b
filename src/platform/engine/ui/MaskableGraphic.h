// Maskable graphic: a graphic that the rectangular masks above it clip (images and texts).
#pragma once

#include "platform/engine/ui/Graphic.h"

namespace vantrel::engine::ui {

/// @brief Base of the graphics that masks clip.
class MaskableGraphic : public Graphic {
  public:
    /// @brief False: drawn and hit as if no mask were above (true by default).
    bool maskable() const { return maskable_; }
    void SetMaskable(bool on) { maskable_ = on; }
    bool IsMaskable() const override { return maskable_; }

  protected:
    MaskableGraphic() = default;
    MaskableGraphic(const MaskableGraphic&) = default;

  private:
    bool maskable_ = true;
};

}  // namespace vantrel::engine::ui
