// Registration of the animation and scheduling classes with the scripts.
#include "anim/AnimBindings.h"

#include "anim/CActionMgr_lua.h"
#include "anim/CMotionHelper_lua.h"
#include "anim/Tweens_lua.h"

namespace vantrel {

void RegisterAnimBindings(lua::LuaState& state) {
    RegisterActionBindings(state);
    RegisterTweenBindings(state);
    RegisterMotionHelperBindings(state);
}

}  // namespace vantrel
