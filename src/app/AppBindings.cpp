// The application host folder's registration with a Lua state.
#include "app/AppBindings.h"

namespace vantrel {

void RegisterAppBindings(lua::LuaState& state) {
    detail::RegisterCAppBinding(state);
    detail::RegisterCLuaManagerBinding(state);
    detail::RegisterCFrameworkUtilsBinding(state);
}

}  // namespace vantrel
