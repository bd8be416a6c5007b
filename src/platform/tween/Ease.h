// Ease curves: how a tween's progress (0 at its start, 1 at its end) maps to the share of the
// way from the start value to the end value. The numbering is part of the script interface.
#pragma once

#include <cstdint>

namespace vantrel::tween {

/// @brief The ease curves, in their script numbering.
enum class Ease : std::uint8_t {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

/// @brief The highest ease number.
inline constexpr int kLastEase = static_cast<int>(Ease::InOutFlash);

/// @brief Shape parameters of the curves that have them.
struct EaseShape {
    /// @brief Back: how far the curve overshoots (1.70158 gives about 10 %). Elastic: the
    /// amplitude (values below 1 count as 1).
    float overshoot = 1.70158f;
    /// @brief Elastic: the oscillation period as a share of the duration (0 picks 0.3, or
    /// 0.45 for InOutElastic).
    float period = 0.0f;
    /// @brief Flash eases: the number of runs between the two ends (odd counts end at the end
    /// value, even counts back at the start value; less than 1 counts as 1).
    int flashes = 3;
};

/// @brief The curve `ease` at progress `t` in 0..1. Unset evaluates as Linear (tweens resolve
/// Unset to the library's default ease before they get here); numbers out of range too.
float Evaluate(Ease ease, float t, const EaseShape& shape = {});

/// @brief The ease of a script number; numbers outside the table give Unset.
Ease EaseFromNumber(int number);

}  // namespace vantrel::tween
