// Registration of the resource updating subsystem with a Lua state.
#include "update/UpdateBindings.h"

#include "platform/lua/LuaDocs.h"

namespace vantrel::update {

void RegisterUpdateBindings(lua::LuaState& state) {
    const lua::DocGroup group(state, "update");
    detail::RegisterCResourceManagerBinding(state);
}

}  // namespace vantrel::update
