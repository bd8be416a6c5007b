// The utilities folder, registered with the field registry and with a Lua state.
#include "util/UtilBindings.h"

#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/lua/LuaDocs.h"

namespace vantrel::util {

namespace {

using Declaration = const engine::ui::ComponentDeclaration& (*)();
// Both registrations below walk this table in order, so a component added here reaches the field
// registry and Lua alike. It holds functions, not declarations, so nothing is built until a
// registration runs.
constexpr Declaration kComponents[] = {
    detail::CAnimationEventDeclaration,      detail::CTemplateLightmapDataDeclaration,
    detail::TemplateLightmapDataDeclaration, detail::CUIReloadingShaderDeclaration,
    detail::ReloadingShaderDeclaration,
};

}  // namespace

void RegisterUtilFields(engine::ui::ComponentRegistry& registry) {
    for (Declaration component : kComponents) {
        component().Register(registry);
    }
}

void RegisterUtilBindings(lua::LuaState& state) {
    // Stays alive to the end of the function, so all registrations below happen within its scope.
    const lua::DocGroup group(state, "util");
    detail::RegisterCRayCastHitBinding(state);
    detail::RegisterCGameUtilsBinding(state);
    detail::RegisterCMathToolsBinding(state);
    for (Declaration component : kComponents) {
        component().Register(state);
    }
}

}  // namespace vantrel::util
