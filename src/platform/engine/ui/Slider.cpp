// Slider: clamping, rounding and change notification.
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/CloneRemap.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

namespace vantrel::engine::ui {

// Holds a number within a range and shows it through the anchors of a fill and a handle. Changes
// to the range, the rounding or the value all pass through Set, which clamps and rounds, and for a
// changed value stores it, places the rectangles and then tells the listeners if asked. Pointer
// input is turned into a fraction of the track and takes the same path.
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
    // An empty range would divide by zero.
    if (maxValue_ == minValue_) {
        return 0.0f;
    }
    // A reversed range works too, as both differences are negative: from 10 down to 0, a value of
    // 4 gives -6 / -10 = 0.6.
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
    // Also ends the loop when a listener sets the same value again.
    if (v == value_) {
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) {
        // Comes last, so that listeners already see the new value and visuals.
        onValueChanged_.Invoke(v);
    }
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(const std::shared_ptr<engine::RectTransform>& r) {
    fillRect_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(const std::shared_ptr<engine::RectTransform>& r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() const {
    const bool vertical =
        direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
    const bool reversed =
        direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    const auto axis = static_cast<std::size_t>(vertical ? 1 : 0);
    const float t = normalizedValue();
    auto component = [axis](engine::Vector2& v) -> float& { return axis == 0 ? v.x : v.y; };
    if (auto fill = fillRect_.lock()) {
        engine::Vector2 lo = fill->anchorMin();
        engine::Vector2 hi = fill->anchorMax();
        // At 0.3 the fill spans 0..0.3, or 0.7..1 when reversed. The anchors across the slider
        // stay as they are.
        component(lo) = reversed ? 1.0f - t : 0.0f;
        component(hi) = reversed ? 1.0f : t;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (auto handle = handleRect_.lock()) {
        engine::Vector2 lo = handle->anchorMin();
        engine::Vector2 hi = handle->anchorMax();
        // Both anchors meet in one point, so the handle doesn't stretch along the slider.
        component(lo) = component(hi) = reversed ? 1.0f - t : t;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::SetFromPointer(engine::Vector2 screen) {
    if (!IsInteractable()) {
        return;
    }
    // The handle moves inside its parent's rectangle; without a handle, inside the slider's.
    const auto handle = handleRect_.lock();
    engine::SceneObject* area = handle ? handle->sceneObject().parent() : nullptr;
    const engine::RectTransform* r =
        area != nullptr ? area->rectTransform() : sceneObject().rectTransform();
    if (r == nullptr) {
        return;
    }
    const engine::Rect rect = r->rect();
    const engine::Vector2 local = r->InverseTransformPoint({screen.x, screen.y}).xy();
    const bool vertical =
        direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
    const float size = vertical ? rect.height : rect.width;
    // A track without length has no fraction to work out.
    if (size <= 0.0f) {
        return;
    }
    // With rect.x at -100, a width of 200 and a local x of -50, t is 0.25. Places beyond the ends
    // count as the ends.
    float t = std::clamp(((vertical ? local.y - rect.y : local.x - rect.x)) / size, 0.0f, 1.0f);
    if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom) {
        // Mirrors the flip in UpdateVisuals, so that the handle lands under the pointer.
        t = 1.0f - t;
    }
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const engine::PointerEvent& e) {
    // A press sets the value at once, without waiting for a drag.
    SetFromPointer(e.position);
}

void Slider::OnDrag(const engine::PointerEvent& e) {
    SetFromPointer(e.position);
}

void Slider::RemapReferences(const engine::CloneMap& map) {
    fillRect_ = engine::Remapped(map, fillRect_);
    handleRect_ = engine::Remapped(map, handleRect_);
}

}  // namespace vantrel::engine::ui
