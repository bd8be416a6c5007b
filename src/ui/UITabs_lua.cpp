// Declaration of UITabs.
#include <memory>
#include <vector>

#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "ui/UITabs.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

namespace {

// Describes the tab bar to scripts and templates, with its tab list open to both and selection
// available to scripts by place or by tab. Assigning tabs only replaces the list; linking tabs to
// the bar and making the first selection are done in UITabs::Start.
void Members(lua::LuaState& /*state*/, lua::Class<UITabs>& cls) {
    cls.Property(
           "tabs",
           [](const UITabs& bar) {
               std::vector<std::shared_ptr<UITab>> out;
               for (const auto& t : bar.tabs) {
                   // Destroyed tabs become null entries instead of being dropped, so places still
                   // fit select: with the second of three tabs destroyed, the third is still at
                   // index 2.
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

}  // namespace

const engine::ui::ComponentDeclaration& UITabsDeclaration() {
    static const engine::ui::Declared<UITabs, Proxy> declaration(
        engine::ui::TypeEntry<UITabs, Proxy>(
            "UITabs", "A bar of tabs with one selected, raising \"onSelect\" and \"onDeselect\".",
            {engine::ui::ComponentListField("tabs", "The tabs in order of place.", &UITabs::tabs)}),
        Members);
    return declaration;
}

}  // namespace vantrel::ui::detail
