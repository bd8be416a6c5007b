// Tab: its click and what it shows.
#include "ui/UITab.h"

#include "platform/engine/CloneRemap.h"
#include "platform/engine/NullTest.h"
#include "ui/UITabs.h"

namespace vantrel::ui {

void UITab::Show(const std::shared_ptr<engine::SceneObject>& o, bool on) {
    if (!engine::IsNull(o)) {
        o->SetActive(on);
    }
}

void UITab::RemapReferences(const engine::CloneMap& map) {
    EventSender::RemapReferences(map);
    active = engine::Remapped(map, active);
    inactive = engine::Remapped(map, inactive);
    content = engine::Remapped(map, content);
    tabs = engine::Remapped(map, tabs);
}

void UITab::OnPointerClick(const engine::PointerEvent& e) {
    EventSender::OnPointerClick(e);
    auto bar = tabs.lock();
    if (engine::IsNull(bar) || selected) {
        return;
    }
    auto self = std::static_pointer_cast<UITab>(shared_from_this());
    // A script error in a callback reaches the engine, which logs it.
    bar->selectTab(self);
}

void UITab::onSelect() {
    Show(active, true);
    Show(inactive, false);
}

void UITab::onDeselect() {
    Show(active, false);
    Show(inactive, true);
}

}  // namespace vantrel::ui
