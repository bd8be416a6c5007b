// Declaration of the press feedback.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/ScrollView.h"
#include "ui/ClickEffect.h"
#include "ui/WidgetBindings.h"

namespace vantrel::detail {

namespace {

void Members(lua::LuaState& /*state*/, lua::Class<ClickEffect>& cls) {
    cls.Method("SetType", &ClickEffect::SetType).Doc("0 None, 1 Scale, 2 Flash.", "type");
}

}  // namespace

const ui::ComponentDeclaration& ClickEffectDeclaration() {
    using Effect = ClickEffect;
    static const ui::Declared<Effect, EventSender> declaration(
        ui::TypeEntry<Effect, EventSender>(
            "ClickEffect",
            "Press feedback: scales the object down while pressed, or flashes its image; a "
            "flashing entry hands drags on to flashBackgroundView.",
            {
                ui::EnumField("type", "The feedback: None, Scale or Flash.",
                              {"None", "Scale", "Flash"}, &Effect::type),
                ui::Field("scaleTo", "Uniform scale reached while pressed.", &Effect::scaleTo),
                ui::Field("scaleDownTime", "Seconds of the scale-down tween.",
                          &Effect::scaleDownTime),
                ui::Field("scaleUpTime", "Seconds of the scale-back tween.", &Effect::scaleUpTime),
                ui::Field("flashStartColor", "Image colour at rest and at the start of a flash.",
                          &Effect::flashStartColor),
                ui::Field("flashEndColor", "Image colour at the other end of the flash.",
                          &Effect::flashEndColor),
                ui::ComponentField("flashBackgroundView",
                                   "The scroll view that receives the drags of a flashing entry.",
                                   &Effect::flashBackgroundView),
                ui::Field("flashTime", "Seconds of one flash there and back.", &Effect::flashTime),
            }),
        Members);
    return declaration;
}

}  // namespace vantrel::detail
