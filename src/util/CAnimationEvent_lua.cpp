// Declaration of CAnimationEvent.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "util/CAnimationEvent.h"
#include "util/UtilBindings.h"

namespace vantrel::util::detail {

namespace {

void Members(lua::LuaState& /*state*/, lua::Class<CAnimationEvent>& cls) {
    cls.Method("AnimationEventCallBack", &CAnimationEvent::AnimationEventCallBack)
        .Doc(
            "With \"eff\": deactivates and reactivates the child \"eff\" found at start, "
            "restarting its effects; anything else does nothing.",
            "str");
}

}  // namespace

const engine::ui::ComponentDeclaration& CAnimationEventDeclaration() {
    static const engine::ui::Declared<CAnimationEvent> declaration(
        engine::ui::SceneTypeEntry<CAnimationEvent>(
            "CAnimationEvent",
            "Restarts its effect object when an animation event calls "
            "AnimationEventCallBack(\"eff\").",
            {
                engine::ui::Field(
                    "obj",
                    "The effect object; at start it becomes the child \"eff\" (nil without "
                    "one).",
                    &CAnimationEvent::effect, &CAnimationEvent::SetEffect),
            }),
        Members);
    return declaration;
}

}  // namespace vantrel::util::detail
