// Declaration of the press feedback.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/ScrollView.h"
#include "ui/ClickEffect.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

namespace {

// Scripts choose the feedback by number through SetType, which rejects values outside 0 to 2,
// whereas a template picks it by name.
void Members(lua::LuaState& /*state*/, lua::Class<ClickEffect>& cls) {
    cls.Method("SetType", &ClickEffect::SetType).Doc("0 None, 1 Scale, 2 Flash.", "type");
}

}  // namespace

const engine::ui::ComponentDeclaration& ClickEffectDeclaration() {
    using Effect = ClickEffect;
    // The names given for type stand in the order of the enum values, so index 2, "Flash", is
    // Type::Flash; a new kind has to be added in the same position in both, and in the range check
    // of SetType. The view uses ComponentField because it refers to another component instead of
    // holding a plain value. The members image, canvasGroup and tweener are not listed: the
    // component fills them itself at run time, from its own object and from the tweens it starts.
    static const engine::ui::Declared<Effect, EventSender> declaration(
        engine::ui::TypeEntry<Effect, EventSender>(
            "ClickEffect",
            "Press feedback: scales the object down while pressed, or flashes its image; a "
            "flashing entry hands drags on to flashBackgroundView.",
            {
                engine::ui::EnumField("type", "The feedback: None, Scale or Flash.",
                                      {"None", "Scale", "Flash"}, &Effect::type),
                engine::ui::Field("scaleTo", "Uniform scale reached while pressed.",
                                  &Effect::scaleTo),
                engine::ui::Field("scaleDownTime", "Seconds of the scale-down tween.",
                                  &Effect::scaleDownTime),
                engine::ui::Field("scaleUpTime", "Seconds of the scale-back tween.",
                                  &Effect::scaleUpTime),
                engine::ui::Field("flashStartColor",
                                  "Image colour at rest and at the start of a flash.",
                                  &Effect::flashStartColor),
                engine::ui::Field("flashEndColor", "Image colour at the other end of the flash.",
                                  &Effect::flashEndColor),
                engine::ui::ComponentField(
                    "flashBackgroundView",
                    "The scroll view that receives the drags of a flashing entry.",
                    &Effect::flashBackgroundView),
                engine::ui::Field("flashTime", "Seconds of one flash there and back.",
                                  &Effect::flashTime),
            }),
        Members);
    // The static makes this reference valid after the function returns.
    return declaration;
}

}  // namespace vantrel::ui::detail
