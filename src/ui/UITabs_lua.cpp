// Script binding of UITabs.
#include <memory>
#include <vector>

#include "platform/lua/FieldProperties.h"
#include "ui/UITabs.h"
#include "ui/WidgetBindings.h"

namespace vantrel::detail {

void RegisterUITabsBinding(lua::LuaState& state) {
    lua::ComponentClass<UITabs>(state, "UITabs")
        .Base<Proxy>()
        .Property(
            "tabs",
            [](const UITabs& bar) {
                std::vector<std::shared_ptr<UITab>> out;
                for (const auto& t : bar.tabs) {
                    out.push_back(engine::IsNull(t) ? nullptr : t);
                }
                return out;
            },
            [](UITabs& bar, const std::vector<std::shared_ptr<UITab>>& tabs) { bar.tabs = tabs; })
        .Doc("The tabs in order of place.")
        .Method("select", &UITabs::select)
        .Doc(
            "Selects the tab at `index` (0-based), raising onSelect even when it is selected "
            "already; an index outside the tabs raises an error.",
            "index")
        .Method("selectTab", &UITabs::selectTab)
        .Doc("Deselects the other tabs, then selects `tab` unless it is selected already.", "tab");
}

}  // namespace vantrel::detail
