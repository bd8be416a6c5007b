// Graphics: colour changes and rebuild requests.
#include "platform/engine/ui/Graphic.h"

namespace vantrel::ui {

void Graphic::SetColor(engine::Color color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
    if (isActiveAndEnabled()) {
        MarkForRebuild();
    }
}

}  // namespace vantrel::ui
