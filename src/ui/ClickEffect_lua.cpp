// Script class of the press feedback.
#include "platform/lua/FieldProperties.h"
#include "ui/ClickEffect.h"
#include "ui/WidgetBindings.h"

namespace vantrel::detail {

void RegisterClickEffectBinding(lua::LuaState& state) {
    lua::ComponentClass<ClickEffect>(state, "ClickEffect")
        .Base<EventSender>()
        .Method("SetType", &ClickEffect::SetType)
        .Doc("0 None, 1 Scale, 2 Flash.", "type");
}

}  // namespace vantrel::detail
