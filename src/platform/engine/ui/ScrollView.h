// Scroll view: a content rectangle moved inside a viewport by dragging and scrolling. Dragging
// moves the content with the pointer; when released it keeps moving with its velocity, slowed
// by the deceleration rate (inertia). How far it may go past the viewport's edges depends on
// the movement type: freely (unrestricted), back with a spring after a stretch (elastic), or
// not at all (clamped). The normalized position is 0 at the content's left/bottom end and 1
// at its right/top end. Movement runs on unscaled time. The drag handlers are public so that
// other components (an entry that was pressed) can hand a drag on to the view.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/UiEvent.h"

namespace vantrel::engine {
class RectTransform;
}

namespace vantrel::engine::ui {

/// @brief How far a scroll view's content may leave the viewport.
enum class MovementType { Unrestricted, Elastic, Clamped };

/// @brief A scroll view.
class ScrollView : public engine::CloneableComponent<ScrollView> {
  public:
    std::shared_ptr<engine::RectTransform> content() const { return content_.lock(); }
    void SetContent(const std::shared_ptr<engine::RectTransform>& r) { content_ = r; }
    /// @brief The viewport; null means the scroll view's own rectangle.
    std::shared_ptr<engine::RectTransform> viewport() const { return viewport_.lock(); }
    void SetViewport(const std::shared_ptr<engine::RectTransform>& r) { viewport_ = r; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType t) { movementType_ = t; }
    /// @brief Seconds, roughly, that the elastic spring takes to pull the content back.
    float elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e < 0.0f ? 0.0f : e; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    /// @brief Fraction of the velocity left after one second (0: stops at once).
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float r);
    /// @brief Content pixels per unit of scroll.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }
    /// @brief Content pixels per second.
    engine::Vector2 velocity() const { return velocity_; }
    void SetVelocity(engine::Vector2 v) { velocity_ = v; }

    engine::Vector2 normalizedPosition() const;
    void SetNormalizedPosition(engine::Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    /// @brief Stops the inertial movement.
    void StopMovement() { velocity_ = {}; }

    /// @brief Listeners of content moves, given the normalized position.
    UiEvent<engine::Vector2>& onValueChanged() { return onValueChanged_; }

    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void OnScroll(const engine::PointerEvent& e) override;
    engine::PointerKinds handledPointerKinds() const override {
        using K = engine::PointerEventKind;
        return {K::BeginDrag, K::Drag, K::EndDrag, K::Scroll};
    }
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    struct Bounds {
        engine::Vector2 min;
        engine::Vector2 max;
    };
    engine::RectTransform* ViewRect() const;
    Bounds ViewBounds() const;
    /// @brief The content's bounds in the viewport's space, widened to the view's size
    /// when smaller (aligned by the content's pivot).
    Bounds ContentBounds() const;
    /// @brief How far the content must move to be back inside after moving by `delta`.
    engine::Vector2 Offset(engine::Vector2 delta) const;
    bool LocalPoint(engine::Vector2 screen, engine::Vector2& out) const;
    void SetContentPosition(engine::Vector2 p);

    std::weak_ptr<engine::RectTransform> content_;
    std::weak_ptr<engine::RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    engine::Vector2 velocity_;
    bool dragging_ = false;
    engine::Vector2 pointerStart_;
    engine::Vector2 contentStart_;
    engine::Vector2 previousPosition_;
    bool hasPrevious_ = false;
    UiEvent<engine::Vector2> onValueChanged_;
};

}  // namespace vantrel::engine::ui
