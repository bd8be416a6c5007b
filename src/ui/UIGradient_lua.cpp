// Script binding of UIGradient.
#include <stdexcept>

#include "platform/lua/LuaClass.h"
#include "ui/UIGradient.h"
#include "ui/WidgetBindings.h"

namespace vantrel::detail {

void RegisterUIGradientBinding(lua::LuaState& state) {
    lua::Enum<UIGradient::Type>(state, "UIGradientType")
        .Value("Vertical", UIGradient::Type::Vertical)
        .Value("Horizontal", UIGradient::Type::Horizontal);
    lua::Class<UIGradient>(state, "UIGradient")
        .Doc("A mesh effect colouring its graphic's vertices along a gradient.")
        .Base<engine::Component>()
        .Property(
            "GradientType", [](const UIGradient& g) { return static_cast<int>(g.GradientType()); },
            [](UIGradient& g, int type) {
                if (type != 0 && type != 1) {
                    throw std::invalid_argument("GradientType: 0 Vertical or 1 Horizontal");
                }
                g.SetGradientType(static_cast<UIGradient::Type>(type));
            })
        .Doc("UIGradientType.Vertical (bottom to top) or .Horizontal (left to right).")
        .Property("Offset", &UIGradient::Offset, &UIGradient::SetOffset)
        .Doc("Shifts the colours towards the top or right (in fractions of the extent).")
        .Property("gradient", &UIGradient::gradient, &UIGradient::SetGradient)
        .Doc("A copy of the gradient; assign a changed one to apply it.");
}

}  // namespace vantrel::detail
