// Registration of the host's UI widgets with a Lua state.
#include "ui/WidgetBindings.h"

#include "platform/lua/LuaDocs.h"

namespace vantrel {

void RegisterWidgetBindings(lua::LuaState& state) {
    const lua::DocGroup group(state, "ui");
    detail::RegisterUIRichTextBinding(state);
    detail::RegisterCUIParticleSystemBinding(state);
    detail::RegisterEventSenderBinding(state);
    detail::RegisterUIButtonBinding(state);
    detail::RegisterProxyBinding(state);
    detail::RegisterCUIBaseBinding(state);
    detail::RegisterClickEffectBinding(state);
    detail::RegisterCHideUIButtonBinding(state);
    detail::RegisterUIMoneyBinding(state);
    detail::RegisterUIGradientBinding(state);
    detail::RegisterUIImageBinding(state);
    detail::RegisterUILoopEffectBinding(state);
    detail::RegisterUITabBinding(state);
    detail::RegisterUITabsBinding(state);
    detail::RegisterUIListBinding(state);
}

}  // namespace vantrel
