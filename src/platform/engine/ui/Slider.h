// Slider: a value between a minimum and a maximum, optionally whole numbers only, with
// listeners told of every change. The value is kept inside the range when the range changes.
#pragma once

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace vantrel::ui {

/// @brief A slider control.
class Slider : public engine::CloneableComponent<Slider, Selectable> {
  public:
    float minValue() const { return minValue_; }
    /// @brief Sets the minimum and clamps the value into the new range.
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    /// @brief Sets the maximum and clamps the value into the new range.
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    /// @brief Whole numbers only: the value is rounded from now on.
    void SetWholeNumbers(bool on);

    float value() const { return value_; }
    /// @brief Sets the value, clamped into the range (and rounded for whole numbers); the
    /// listeners hear of a change.
    void SetValue(float v);
    /// @brief The same without telling the listeners.
    void SetValueWithoutNotify(float v);
    /// @brief The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    /// @brief Listeners of value changes, given the new value.
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

  private:
    void Set(float v, bool notify);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    UiEvent<float> onValueChanged_;
};

}  // namespace vantrel::ui
