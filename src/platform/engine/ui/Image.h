// Image: a UI graphic that draws a sprite tinted by its colour (a plain rectangle without one).
#pragma once

#include <memory>

#include "platform/engine/Texture.h"
#include "platform/engine/ui/Graphic.h"

namespace vantrel::ui {

/// @brief An image component.
class Image : public engine::CloneableComponent<Image, Graphic> {
  public:
    /// @brief The drawn sprite, or null for a plain coloured rectangle.
    const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);

  private:
    std::shared_ptr<engine::Sprite> sprite_;
};

}  // namespace vantrel::ui
