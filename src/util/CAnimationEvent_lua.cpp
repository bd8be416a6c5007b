// Script binding of CAnimationEvent.
#include "platform/lua/FieldProperties.h"
#include "util/CAnimationEvent.h"
#include "util/UtilBindings.h"

namespace vantrel::detail {

void RegisterCAnimationEventBinding(lua::LuaState& state) {
    lua::ComponentClass<CAnimationEvent>(state, "CAnimationEvent")
        .Base<engine::Component>()
        .Method("AnimationEventCallBack", &CAnimationEvent::AnimationEventCallBack)
        .Doc(
            "With \"eff\": deactivates and reactivates the child \"eff\" found at start, "
            "restarting its effects; anything else does nothing.",
            "str");
}

}  // namespace vantrel::detail
