// Screen capture: the draw list through the renderer.
#include "platform/engine/ui/ScreenCapture.h"

namespace vantrel::engine::ui {

const UiRenderer& ScreenCapture::Draw() {
    list_.Collect();
    renderer_.Draw(list_.items());
    return renderer_;
}

engine::Texture2D ScreenCapture::Frame() {
    Draw();
    return renderer_.Capture();
}

}  // namespace vantrel::engine::ui
