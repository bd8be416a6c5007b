// The host's UI widgets, registered with the field registry and with a Lua state.
#include "ui/WidgetBindings.h"

#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/lua/LuaDocs.h"

namespace vantrel::ui {

namespace {

// A base class comes before the classes derived from it.
using Declaration = const engine::ui::ComponentDeclaration& (*)();
constexpr Declaration kWidgets[] = {
    detail::UIRichTextDeclaration,
    detail::CUIParticleSystemDeclaration,
    detail::CRealTimeParticleDeclaration,
    detail::EventSenderDeclaration,
    detail::UIButtonDeclaration,
    detail::ProxyDeclaration,
    detail::CUIBaseDeclaration,
    detail::ClickEffectDeclaration,
    detail::CHideUIButtonDeclaration,
    detail::UIMoneyDeclaration,
    detail::UIGradientDeclaration,
    detail::UIImageDeclaration,
    detail::UILoopEffectDeclaration,
    detail::UITabDeclaration,
    detail::UITabsDeclaration,
    detail::UIListDeclaration,
};

}  // namespace

void RegisterWidgetFields(engine::ui::ComponentRegistry& registry) {
    for (Declaration widget : kWidgets) {
        widget().Register(registry);
    }
}

void RegisterWidgetBindings(lua::LuaState& state) {
    const lua::DocGroup group(state, "ui");
    for (Declaration widget : kWidgets) {
        widget().Register(state);
    }
}

}  // namespace vantrel::ui
