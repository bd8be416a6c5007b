// Canvas scaler: the blended scale factor.
#include "platform/engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"

namespace vantrel::engine::ui {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFactorFor(int width, int height) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize || referenceResolution_.x <= 0.0f ||
        referenceResolution_.y <= 0.0f || width <= 0 || height <= 0) {
        return 1.0f;
    }
    // Blending the logarithms keeps the scale symmetric: half way between 2x and 0.5x is 1x.
    const float logWidth = std::log2(static_cast<float>(width) / referenceResolution_.x);
    const float logHeight = std::log2(static_cast<float>(height) / referenceResolution_.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

float CanvasScaler::scaleFactor() const {
    const auto& facts = engine::Application::facts();
    return ScaleFactorFor(facts.screenWidth, facts.screenHeight);
}

}  // namespace vantrel::engine::ui
