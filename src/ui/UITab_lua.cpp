// Declaration of UITab.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "ui/UITabs.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

namespace {

// Describes the tab widget to scripts and templates: Members binds its state and hooks, and
// UITabDeclaration adds its three scene objects as fields. The bindings act on the tab alone.
// Writing selected changes the flag but shows or hides nothing, and onSelect switches the objects
// without touching the flag; a full change with callbacks goes through the bar's select or
// selectTab.
void Members(lua::LuaState& /*state*/, lua::Class<UITab>& cls) {
    cls.Property("tabs",
                 [](const UITab& t) {
                     // The bar is held weakly, and lock can still return one that the engine has
                     // destroyed while a pointer to it remains; both cases come out as null.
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

}  // namespace

const engine::ui::ComponentDeclaration& UITabDeclaration() {
    static const engine::ui::Declared<UITab, EventSender> declaration(
        engine::ui::TypeEntry<UITab, EventSender>(
            "UITab", "A tab of a UITabs bar.",
            {
                engine::ui::Field("active", "Shown while the tab is selected.", &UITab::active),
                engine::ui::Field("inactive", "Shown while the tab is not selected.",
                                  &UITab::inactive),
                engine::ui::Field("content", "The tab's page, shown while the tab is selected.",
                                  &UITab::content),
            }),
        Members);
    return declaration;
}

}  // namespace vantrel::ui::detail
