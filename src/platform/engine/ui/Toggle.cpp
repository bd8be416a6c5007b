// Toggle: state changes, the check mark and the group.
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/CloneRemap.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/ToggleGroup.h"

namespace vantrel::engine::ui {

// Keeps a toggle's state, graphic and group in step. Both state setters and left clicks go through
// Set, which may refuse the change, then stores it, updates the graphic, lets the group turn the
// others off and runs the listeners last. The group is held weakly; the toggle enters itself there
// in SetGroup and OnEnable and leaves in OnDestroy.
void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGraphic(const std::shared_ptr<Graphic>& graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(const std::shared_ptr<ToggleGroup>& group) {
    if (auto old = group_.lock()) {
        old->Unregister(this);
    }
    group_ = group;
    if (group) {
        group->Register(std::static_pointer_cast<Toggle>(shared_from_this()));
        // A toggle that joins while on wins: the members already on go off.
        if (isOn_) {
            group->NotifyOn(this);
        }
    }
}

void Toggle::Set(bool on, bool notify) {
    auto group = group_.lock();
    // The last toggle on in a group that must keep one stays on.
    if (!on && group && !group->allowSwitchOff_ && !group->clearing_ && isOn_ &&
        isActiveAndEnabled()) {
        const auto active = group->ActiveToggles();
        if (active.size() == 1 && active.front().get() == this) {
            return;
        }
    }
    if (on == isOn_) {
        return;
    }
    // Stored before NotifyOn, which stops as soon as this toggle reads as off. A silent change
    // skips only this toggle's own listeners; the others are turned off through SetIsOn, so theirs
    // still run.
    isOn_ = on;
    ShowGraphic();
    if (on && group) {
        group->NotifyOn(this);
    }
    if (notify) {
        onValueChanged_.Invoke(on);
    }
}

void Toggle::ShowGraphic() const {
    if (auto g = graphic_.lock()) {
        g->SetEnabled(isOn_);
    }
}

void Toggle::OnPointerClick(const engine::PointerEvent& e) {
    if (e.button == engine::PointerButton::Left && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnEnable() {
    ShowGraphic();
    if (auto group = group_.lock()) {
        group->Register(std::static_pointer_cast<Toggle>(shared_from_this()));
        if (isOn_) {
            group->NotifyOn(this);
        }
    }
}

void Toggle::OnDestroy() {
    if (auto group = group_.lock()) {
        group->Unregister(this);
    }
}

void Toggle::RemapReferences(const engine::CloneMap& map) {
    graphic_ = engine::Remapped(map, graphic_);
    group_ = engine::Remapped(map, group_);
}

}  // namespace vantrel::engine::ui
