// Press feedback for an entry: instead of forwarding its pointer events it scales the object
// down while pressed and back on release, or flashes the image's colour to and fro while
// pressed. The tweens play on unscaled time with the tween library's default ease. A flashing
// entry inside a scroll view hands a drag on to the view (`flashBackgroundView`), so the entry
// can be dragged to scroll; its canvas group lets the pointer through meanwhile.
#pragma once

#include <memory>

#include "platform/engine/Math.h"
#include "platform/tween/TweenRef.h"
#include "ui/EventSender.h"

namespace vantrel::engine::ui {
class CanvasGroup;
class Image;
class ScrollView;
}  // namespace vantrel::engine::ui

namespace vantrel::ui {

/// @brief Scale or flash feedback on press, with drags handed on to a scroll view.
class ClickEffect : public engine::CloneableComponent<ClickEffect, EventSender> {
  public:
    /// @brief Which feedback to give.
    enum class Type { None = 0, Scale = 1, Flash = 2 };

    Type type = Type::None;
    /// @brief Uniform scale reached while pressed.
    float scaleTo = 0.9f;
    /// @brief Seconds of the scale-down tween.
    float scaleDownTime = 0.2f;
    /// @brief Seconds of the scale-back tween.
    float scaleUpTime = 0.1f;
    /// @brief Image colour at rest and at the start of a flash.
    engine::Color flashStartColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// @brief Image colour at the other end of the flash.
    engine::Color flashEndColor{0.5f, 0.5f, 0.5f, 1.0f};
    /// @brief The view that receives the drags of a flashing entry (may be empty).
    std::weak_ptr<engine::ui::ScrollView> flashBackgroundView;
    /// @brief Seconds of one flash there and back.
    float flashTime = 1.0f;
    /// @brief The image on the same object, target of the flash.
    std::weak_ptr<engine::ui::Image> image;
    /// @brief The canvas group on the same object, if any.
    std::weak_ptr<engine::ui::CanvasGroup> canvasGroup;
    /// @brief The last tween this component started.
    tween::TweenRef tweener;

    void SetType(int newType);

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    /// @brief True when a drag is handed on: a flashing entry not directly under "buttons".
    bool HandsOnDrags() const;
    /// @brief Stops the last tween where it is.
    void StopTween() const;
    /// @brief The image (looked up again while there is none), or an error in the log.
    std::shared_ptr<engine::ui::Image> FlashImage();
    /// @brief The canvas group (looked up again while there is none), or null.
    std::shared_ptr<engine::ui::CanvasGroup> CanvasGroup();
};

}  // namespace vantrel::ui
