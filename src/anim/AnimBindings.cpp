// Registration of the animation and scheduling classes with the scripts.
#include "anim/AnimBindings.h"

#include "platform/lua/LuaDocs.h"

namespace vantrel::anim {

void RegisterAnimBindings(lua::LuaState& state) {
    const lua::DocGroup group(state, "anim");
    detail::RegisterActionBindings(state);
    detail::RegisterTweenBindings(state);
    detail::RegisterMotionHelperBindings(state);
}

}  // namespace vantrel::anim
