// Image: sprite changes.
#include "platform/engine/ui/Image.h"

namespace vantrel::ui {

void Image::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (sprite_ == sprite) {
        return;
    }
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

}  // namespace vantrel::ui
