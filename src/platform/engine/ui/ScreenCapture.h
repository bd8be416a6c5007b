// Screen capture: draws what the scene's canvases show now into a frame of the screen's size.
#pragma once

#include "platform/engine/Texture.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/UiRenderer.h"

namespace vantrel::engine::ui {

/// @brief Draws the scene's UI into frames of one size.
class ScreenCapture {
  public:
    /// @brief Frames of `width` × `height` pixels; throws std::runtime_error as UiRenderer does.
    ScreenCapture(int width, int height) : renderer_(width, height) {}

    /// @brief Collects the draw list of every canvas and draws it over a black screen.
    const UiRenderer& Draw();
    /// @brief Draws and returns the frame (row 0 at the bottom).
    engine::Texture2D Frame();

  private:
    DrawList list_;
    UiRenderer renderer_;
};

}  // namespace vantrel::engine::ui
