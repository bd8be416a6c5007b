// Script binding of UITab.
#include "platform/lua/FieldProperties.h"
#include "ui/UITabs.h"
#include "ui/WidgetBindings.h"

namespace vantrel::detail {

void RegisterUITabBinding(lua::LuaState& state) {
    lua::ComponentClass<UITab>(state, "UITab")
        .Base<EventSender>()
        .Property("tabs",
                  [](const UITab& t) {
                      auto bar = t.tabs.lock();
                      return engine::IsNull(bar) ? nullptr : bar;
                  })
        .Doc("The owning bar (set on the bar's first frame), or nil.")
        .Field("selected", &UITab::selected)
        .Doc("Selection state; the bar keeps one tab selected when only it changes this.")
        .Method("onSelect", &UITab::onSelect)
        .Doc("Shows `active` and hides `inactive`.")
        .Method("onDeselect", &UITab::onDeselect)
        .Doc("Hides `active` and shows `inactive`.")
        .Method("select", &UITab::select)
        .Doc("Does nothing.")
        .Method("deselect", &UITab::deselect)
        .Doc("Does nothing.");
}

}  // namespace vantrel::detail
