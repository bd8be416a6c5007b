// Canvas scaler: sizes a UI canvas for the screen. With a reference resolution the scale
// follows the screen's width, its height, or a blend of both in log space (match 0 = width,
// 1 = height).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace vantrel::engine::ui {

/// @brief How a canvas scaler picks its scale.
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// @brief The screen-size scaler of a canvas.
class CanvasScaler : public engine::CloneableComponent<CanvasScaler> {
  public:
    ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    engine::Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(engine::Vector2 r) { referenceResolution_ = r; }
    /// @brief 0 matches the width, 1 the height; values between blend the two.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    /// @brief The scale for a screen of `width` × `height` pixels.
    float ScaleFactorFor(int width, int height) const;
    /// @brief The scale for the device's screen.
    float scaleFactor() const;

  private:
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    engine::Vector2 referenceResolution_{1280.0f, 720.0f};
    float match_ = 0.0f;
};

}  // namespace vantrel::engine::ui
