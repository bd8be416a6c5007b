// Cameras draw the UI: the scene pass that renders every canvas, in hierarchy order, over the
// camera's background into its render target.
#pragma once

namespace vantrel::engine::ui {

/// @brief Makes every camera render draw the canvases (installed once by the runner). The
/// canvases are laid out on the screen: the screen's frame is scaled to the target's size,
/// nearest pixel. Targets of depth-only or no clearing get the UI over black.
void DrawCanvasesInCameraRenders();

}  // namespace vantrel::engine::ui
