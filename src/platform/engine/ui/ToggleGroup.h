// Toggle group: makes its toggles exclusive. At most one is on; unless switching off is
// allowed, clicking the one that is on keeps it on.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace vantrel::engine::ui {

class Toggle;

/// @brief A group of exclusive toggles.
class ToggleGroup : public engine::CloneableComponent<ToggleGroup> {
  public:
    ToggleGroup() = default;
    /// @brief A copy starts without toggles; the copied toggles join it when remapped.
    ToggleGroup(const ToggleGroup& other)
        : CloneableComponent(other), allowSwitchOff_(other.allowSwitchOff_) {}

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
    /// @brief The live toggles of the group that are on.
    std::vector<std::shared_ptr<Toggle>> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    /// @brief Turns every toggle off (listeners hear of it), even without switching off.
    void SetAllTogglesOff();
    /// @brief The group's toggles, live or not.
    std::vector<std::shared_ptr<Toggle>> toggles() const;

  private:
    friend class Toggle;
    void Register(const std::shared_ptr<Toggle>& t);
    void Unregister(const Toggle* t);
    /// @brief `on` was turned on: the others go off.
    void NotifyOn(const Toggle* on);

    bool allowSwitchOff_ = false;
    bool clearing_ = false;
    std::vector<std::weak_ptr<Toggle>> toggles_;
};

}  // namespace vantrel::engine::ui
