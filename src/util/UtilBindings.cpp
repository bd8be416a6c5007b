// Registration of the utilities folder with a Lua state.
#include "util/UtilBindings.h"

#include "platform/lua/LuaDocs.h"

namespace vantrel {

void RegisterUtilBindings(lua::LuaState& state) {
    const lua::DocGroup group(state, "util");
    detail::RegisterCRayCastHitBinding(state);
    detail::RegisterCGameUtilsBinding(state);
    detail::RegisterCMathToolsBinding(state);
    detail::RegisterCAnimationEventBinding(state);
    detail::RegisterLightmapBindings(state);
    detail::RegisterReloadingShaderBindings(state);
}

}  // namespace vantrel
