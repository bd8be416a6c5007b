// Tab bar: the first-frame selection and selecting by place or by tab.
#include "ui/UITabs.h"

#include <stdexcept>
#include <string>

#include "platform/engine/CloneRemap.h"
#include "platform/engine/Input.h"
#include "platform/engine/NullTest.h"
#include "platform/engine/ui/Button.h"

namespace vantrel::ui {

// Moves a tab bar's selection by driving the tabs' flags, their objects and the script callbacks
// from one routine, selectTab. Awake names the callbacks that Start then raises. Start and select
// do not switch anything themselves: they set the flags so that selectTab finds a change to make.
void UITabs::RemapReferences(const engine::CloneMap& map) {
    Proxy::RemapReferences(map);
    for (auto& tab : tabs) {
        tab = engine::Remapped(map, tab);
    }
}

void UITabs::Awake() {
    Proxy::Awake();
    initProxy({kOnSelect, kOnDeselect});
}

void UITabs::Start() {
    Proxy::Start();
    auto self = std::static_pointer_cast<UITabs>(shared_from_this());
    for (const auto& tab : tabs) {
        if (!engine::IsNull(tab)) {
            // Makes selectTab treat the later tabs as ones to deselect, so the pass started by
            // select(0) also hides their objects, whatever state they were in before.
            tab->selected = true;
            tab->tabs = self;
        }
    }
    if (tabs.empty() || engine::IsNull(tabs.front())) {
        return;
    }
    const auto first = tabs.front();
    auto owner = first->sceneObjectPtr();
    if (owner && owner->GetComponent<engine::ui::Button>()) {
        engine::Input::SetSelectedObject(owner);
    }
    first->selected = false;
    select(0);
}

void UITabs::select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= tabs.size()) {
        throw std::out_of_range("no tab " + std::to_string(index) + " in a bar of " +
                                std::to_string(tabs.size()));
    }
    const auto tab = tabs[static_cast<std::size_t>(index)];
    if (!engine::IsNull(tab)) {
        // With the flag still set, selectTab would return at its last test and raise no onSelect.
        tab->selected = false;
    }
    selectTab(tab);
}

void UITabs::selectTab(const std::shared_ptr<UITab>& selectedTab) {
    // Kept alive, and the tabs taken as they are now, whatever the callbacks do to either.
    const auto self = shared_from_this();
    const std::vector<std::shared_ptr<UITab>> current = tabs;
    int place = -1;
    for (std::size_t i = 0; i < current.size(); ++i) {
        const auto& tab = current[i];
        if (destroyed()) {
            return;
        }
        if (engine::IsNull(tab)) {
            continue;
        }
        if (tab == selectedTab) {
            place = static_cast<int>(i);
            continue;
        }
        if (!tab->selected) {
            continue;
        }
        // Cleared before the hooks, so a callback that selects another tab finds this one
        // deselected already and does not report it twice.
        tab->selected = false;
        tab->onDeselect();
        UITab::Show(tab->content, false);
        invokeProxy(kOnDeselect, tab, {lua::LuaValue(static_cast<int>(i))});
    }
    // The flag is read after the callbacks, as one of them may have selected this tab in a nested
    // call that raised onSelect already.
    if (destroyed() || engine::IsNull(selectedTab) || place < 0 || selectedTab->selected) {
        return;
    }
    selectedTab->selected = true;
    selectedTab->onSelect();
    UITab::Show(selectedTab->content, true);
    invokeProxy(kOnSelect, selectedTab, {lua::LuaValue(place)});
}

}  // namespace vantrel::ui
