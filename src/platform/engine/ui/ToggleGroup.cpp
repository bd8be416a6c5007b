// Toggle group: membership and exclusivity.
#include "platform/engine/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/ui/Toggle.h"

namespace vantrel::engine::ui {

// Holds the members as weak pointers and works on locked snapshots of them, so a listener may join
// or leave toggles while a loop runs. Toggle reports each switch-on through NotifyOn, which calls
// back into SetIsOn(false) on the others; clearing_ lifts Toggle's keep-one-on rule meanwhile.
std::vector<std::shared_ptr<Toggle>> ToggleGroup::toggles() const {
    std::vector<std::shared_ptr<Toggle>> out;
    for (const auto& w : toggles_) {
        if (auto t = w.lock(); t && !t->destroyed()) {
            out.push_back(std::move(t));
        }
    }
    return out;
}

std::vector<std::shared_ptr<Toggle>> ToggleGroup::ActiveToggles() const {
    auto out = toggles();
    std::erase_if(out, [](const auto& t) { return !t->isOn() || !t->isActiveAndEnabled(); });
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool outer = clearing_;
    clearing_ = true;
    for (const auto& t : toggles()) {
        t->SetIsOn(false);
    }
    clearing_ = outer;
}

void ToggleGroup::Register(const std::shared_ptr<Toggle>& t) {
    const bool known =
        std::any_of(toggles_.begin(), toggles_.end(), [&](const auto& w) { return w.lock() == t; });
    if (!known) {
        toggles_.push_back(t);
    }
}

void ToggleGroup::Unregister(const Toggle* t) {
    // Entries whose toggle is already gone are dropped in the same pass.
    std::erase_if(toggles_, [t](const auto& w) {
        auto s = w.lock();
        return !s || s.get() == t;
    });
}

void ToggleGroup::NotifyOn(const Toggle* on) {
    // A listener can cause a nested NotifyOn, so the previous flag is put back rather than false;
    // otherwise the inner call would end the outer one's exemption.
    const bool outer = clearing_;
    clearing_ = true;
    for (const auto& t : toggles()) {
        if (!on->isOn()) {
            break;  // a listener turned another one on meanwhile: that one wins
        }
        if (t.get() != on && t->isOn()) {
            t->SetIsOn(false);
        }
    }
    clearing_ = outer;
}

}  // namespace vantrel::engine::ui
