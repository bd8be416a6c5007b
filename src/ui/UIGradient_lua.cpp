// Declaration of UIGradient and its direction enumeration.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "ui/UIGradient.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

namespace {

// Describes the gradient component and its direction enumeration to the Lua layer. The declaration
// names the component's fields with their getters and setters, and carries this function as its
// companions callback, so the enumeration is registered by way of the component that uses it.
// Nothing is built until the declaration is first asked for.
void RegisterDirections(lua::LuaState& state) {
    lua::Enum<UIGradient::Type>(state, "UIGradientType")
        .Doc("The direction of a UIGradient.")
        .Value("Vertical", UIGradient::Type::Vertical)
        .Value("Horizontal", UIGradient::Type::Horizontal);
}

}  // namespace

const engine::ui::ComponentDeclaration& UIGradientDeclaration() {
    // A function-local static is constructed once, at the first call, and later calls return the
    // same object. The two direction names are listed in the order of the enumeration's values, 0
    // and 1, and must stay so if a direction is added.
    static const engine::ui::Declared<UIGradient> declaration(
        engine::ui::TypeEntry<UIGradient>(
            "UIGradient", "Colours the vertices of the graphic on its object along a gradient.",
            {
                engine::ui::EnumField(
                    "GradientType",
                    "UIGradientType.Vertical (bottom to top) or .Horizontal (left to right).",
                    {"Vertical", "Horizontal"}, &UIGradient::GradientType,
                    &UIGradient::SetGradientType),
                engine::ui::Field(
                    "Offset",
                    "Shifts the colours towards the top or right (fractions of the extent).",
                    &UIGradient::Offset, &UIGradient::SetOffset),
                engine::ui::Field("gradient",
                                  "The colours from the starting edge (0) to the other (1).",
                                  &UIGradient::gradient, &UIGradient::SetGradient),
            }),
        nullptr, {.companions = RegisterDirections});
    return declaration;
}

}  // namespace vantrel::ui::detail
