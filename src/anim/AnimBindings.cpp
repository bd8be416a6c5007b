// Registration of the animation and scheduling classes with the scripts.
#include "anim/AnimBindings.h"

#include "anim/CActionMgr_lua.h"

namespace vantrel {

void RegisterAnimBindings(lua::LuaState& state) {
    RegisterActionBindings(state);
}

}  // namespace vantrel
