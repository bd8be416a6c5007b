// Slider: clamping, rounding and change notification.
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace vantrel::ui {

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) {
        return 0.0f;
    }
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::Set(float v, bool notify) {
    // A reversed range still clamps between its two ends.
    v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) {
        v = std::round(v);
    }
    if (v == value_) {
        return;
    }
    value_ = v;
    if (notify) {
        onValueChanged_.Invoke(v);
    }
}

}  // namespace vantrel::ui
