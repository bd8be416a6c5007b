// Script binding of UIGradient.
#include "platform/lua/FieldProperties.h"
#include "ui/UIGradient.h"
#include "ui/WidgetBindings.h"

namespace vantrel::detail {

void RegisterUIGradientBinding(lua::LuaState& state) {
    lua::Enum<UIGradient::Type>(state, "UIGradientType")
        .Doc("The direction of a UIGradient.")
        .Value("Vertical", UIGradient::Type::Vertical)
        .Value("Horizontal", UIGradient::Type::Horizontal);
    lua::ComponentClass<UIGradient>(state, "UIGradient").Base<engine::Component>();
}

}  // namespace vantrel::detail
