// Slider: a value between a minimum and a maximum, optionally whole numbers only, with
// listeners told of every change. The value is kept inside the range when the range changes.
// The fill rectangle spans from the start of the slider to the value and the handle sits at
// the value (both by their anchors, in the direction of the slider); pressing or dragging on
// an interactable slider sets the value from the pointer's place along it.
#pragma once

#include <memory>

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace vantrel::engine {
class RectTransform;
}

namespace vantrel::engine::ui {

/// @brief Which way a slider's value grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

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

    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    std::shared_ptr<engine::RectTransform> fillRect() const { return fillRect_.lock(); }
    void SetFillRect(const std::shared_ptr<engine::RectTransform>& r);
    std::shared_ptr<engine::RectTransform> handleRect() const { return handleRect_.lock(); }
    void SetHandleRect(const std::shared_ptr<engine::RectTransform>& r);

    /// @brief Listeners of value changes, given the new value.
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    engine::PointerKinds handledPointerKinds() const override {
        using K = engine::PointerEventKind;
        return {K::Down, K::BeginDrag, K::Drag, K::EndDrag};
    }
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void OnEnable() override { UpdateVisuals(); }

  private:
    void Set(float v, bool notify);
    /// @brief Places the fill and the handle for the value.
    void UpdateVisuals() const;
    /// @brief Sets the value from a screen position along the slider.
    void SetFromPointer(engine::Vector2 screen);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    std::weak_ptr<engine::RectTransform> fillRect_;
    std::weak_ptr<engine::RectTransform> handleRect_;
    UiEvent<float> onValueChanged_;
};

}  // namespace vantrel::engine::ui
