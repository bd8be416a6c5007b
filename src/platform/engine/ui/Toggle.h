// Toggle: an on/off control. A click flips it (when interactable); its graphic (a check mark)
// is shown only while it is on. Toggles in one toggle group are exclusive: turning one on
// turns the others off, and a group that does not allow switching off keeps one on.
#pragma once

#include <memory>

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace vantrel::engine::ui {

class Graphic;
class ToggleGroup;

/// @brief A toggle control.
class Toggle : public engine::CloneableComponent<Toggle, Selectable> {
  public:
    bool isOn() const { return isOn_; }
    /// @brief Sets the state; listeners hear of a change (the group settles its other toggles).
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    /// @brief The graphic shown while on (may be null).
    std::shared_ptr<Graphic> graphic() const { return graphic_.lock(); }
    void SetGraphic(const std::shared_ptr<Graphic>& graphic);
    std::shared_ptr<ToggleGroup> group() const { return group_.lock(); }
    /// @brief Joins `group` (null: leaves its group).
    void SetGroup(const std::shared_ptr<ToggleGroup>& group);

    /// @brief Listeners of state changes, given the new state.
    UiEvent<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(const engine::PointerEvent& e) override;
    engine::PointerKinds handledPointerKinds() const override {
        return {engine::PointerEventKind::Click};
    }
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void Set(bool on, bool notify);
    void ShowGraphic() const;

    bool isOn_ = true;
    std::weak_ptr<Graphic> graphic_;
    std::weak_ptr<ToggleGroup> group_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace vantrel::engine::ui
