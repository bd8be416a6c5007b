// Colour gradients: colour keys and alpha keys along 0..1, blended linearly between neighbouring
// keys and held beyond the first and last key. Colour and alpha keys are independent, so a
// gradient may fade out while its colour stays.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace vantrel::engine {

/// @brief A colour (its alpha unused) at a place 0..1 of a gradient.
struct GradientColorKey {
    Color color;
    float time = 0.0f;
    constexpr bool operator==(const GradientColorKey&) const = default;
};

/// @brief An alpha at a place 0..1 of a gradient.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
    constexpr bool operator==(const GradientAlphaKey&) const = default;
};

/// @brief A colour gradient (white and opaque throughout until keys are set).
class Gradient {
  public:
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    /// @brief Replaces the keys; they are kept in order of time (places clamped to 0..1, keys
    /// with a place that is not a number dropped). No colour keys means white, no alpha keys
    /// opaque.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    /// @brief The colour at `t` (clamped to 0..1; not a number counts as 0).
    Color Evaluate(float t) const;

    bool operator==(const Gradient&) const = default;

  private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace vantrel::engine
