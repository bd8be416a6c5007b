// The application host folder's registration with a Lua state.
#include "app/AppBindings.h"

#include "platform/lua/LuaDocs.h"

namespace vantrel::app {

void RegisterAppBindings(lua::LuaState& state) {
    const lua::DocGroup group(state, "app");
    detail::RegisterCAppBinding(state);
    detail::RegisterCLuaManagerBinding(state);
    detail::RegisterCFrameworkUtilsBinding(state);
}

}  // namespace vantrel::app
