// Declaration of Slider. Its fields apply in order, so the range comes before the value.
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/ControlListeners.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

// Describes the slider once for the field registry and for scripts. TypeEntry pairs each field
// with its getter and setter, and the lambda then adds members to the script class that are not
// fields. The declaration is a function-local static, so the first call builds it and later calls
// return the same object by reference.
const ComponentDeclaration& SliderDeclaration() {
    static const Declared<Slider, Selectable> declaration(
        TypeEntry<Slider, Selectable>(
            "Slider", "A value in a range, set by dragging.",
            {
                ComponentField("fillRect", "Spans from the start to the value.", &Slider::fillRect,
                               &Slider::SetFillRect),
                ComponentField("handleRect", "Sits at the value.", &Slider::handleRect,
                               &Slider::SetHandleRect),
                EnumField("direction", "Which way the value grows.",
                          {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"},
                          &Slider::direction, &Slider::SetDirection),
                Field("minValue", "The start of the range.", &Slider::minValue,
                      &Slider::SetMinValue),
                Field("maxValue", "The end of the range.", &Slider::maxValue, &Slider::SetMaxValue),
                Field("wholeNumbers", "Round the value.", &Slider::wholeNumbers,
                      &Slider::SetWholeNumbers),
                Field("value", "The value.", &Slider::value, &Slider::SetValueWithoutNotify),
            }),
        [](lua::LuaState&, lua::Class<Slider>& cls) {
            // The field named value writes through SetValueWithoutNotify, while the SetValue
            // method added here is the variant that listeners hear of. Keep the two apart when
            // changing either.
            cls.Property("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue)
                .Doc("The value as a fraction of the range (0 when the range is empty).")
                .Method("SetValue", &Slider::SetValue)
                .Doc("Sets the value; listeners hear of a change.", "value");
            // The helper receives the event as a member pointer, so the slider names just its
            // event and what is passed to listeners.
            AddListeners(cls, &Slider::onValueChanged, "with the new value");
        });
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
