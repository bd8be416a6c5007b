// Canvas: the root of a UI tree drawn on the screen. The canvas object's rectangle is kept
// over the whole screen, divided by the scale of a canvas scaler on the same object (1 without
// one), so that world space under a canvas is screen pixels with the origin at the lower left.
// Canvases draw in order of their sorting order, then in the order of their root objects.
#pragma once

#include "platform/engine/Component.h"

namespace vantrel::engine::ui {

/// @brief A screen canvas.
class Canvas : public engine::CloneableComponent<Canvas> {
  public:
    /// @brief Canvases with a higher order draw later (on top) and are hit first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// @brief The scale applied by the last fit (the canvas scaler's factor, or 1).
    float scaleFactor() const { return scaleFactor_; }

    /// @brief Sizes and places the canvas object's rectangle for a screen of `width` ×
    /// `height` pixels.
    void FitToScreen(int width, int height);
    /// @brief FitToScreen for the device's screen.
    void FitToScreen();

    /// @brief Every live canvas whose object has no canvas above it, in drawing order.
    static std::vector<std::shared_ptr<Canvas>> RootCanvases();

  protected:
    void OnEnable() override { FitToScreen(); }
    void Update() override { FitToScreen(); }

  private:
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};

}  // namespace vantrel::engine::ui
