// Declaration of ScrollView.
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/ControlListeners.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

namespace {

// Describes the scroll view to scripts in two parts. The declaration lists the fields, each with a
// name, a description and a getter and setter pair, and passes this function along to add what is
// not a field: the normalized positions, the velocity, the stop method and the listeners. Both
// parts bind to the public methods of the C++ class, so a script's write takes the same path as a
// call from C++.
void Members(lua::LuaState&, lua::Class<ScrollView>& cls) {
    // Writing any of the three positions also stops the movement, since each setter ends in
    // SetNormalizedPosition.
    cls.Property("normalizedPosition", &ScrollView::normalizedPosition,
                 &ScrollView::SetNormalizedPosition)
        .Doc("0 at the content's left/bottom end, 1 at its right/top end.")
        .Property("horizontalNormalizedPosition", &ScrollView::horizontalNormalizedPosition,
                  &ScrollView::SetHorizontalNormalizedPosition)
        .Doc("The x of normalizedPosition.")
        .Property("verticalNormalizedPosition", &ScrollView::verticalNormalizedPosition,
                  &ScrollView::SetVerticalNormalizedPosition)
        .Doc("The y of normalizedPosition.")
        .Property("velocity", &ScrollView::velocity, &ScrollView::SetVelocity)
        .Doc("Content pixels per second.")
        .Method("StopMovement", &ScrollView::StopMovement)
        .Doc("Stops the inertial movement.");
    // The listeners get the position of both axes, even when the content moved along one.
    AddListeners(cls, &ScrollView::onValueChanged,
                 "with the normalized position when the content moves");
}

}  // namespace

// Hands out the one shared declaration by reference.
const ComponentDeclaration& ScrollViewDeclaration() {
    // Built on the first call and kept until the program ends. The names given for movementType
    // must stay in the order of the MovementType enumerators, because script enumerations number
    // their names from 0.
    static const Declared<ScrollView> declaration(
        TypeEntry<ScrollView>(
            "ScrollView", "Moves a content rectangle inside a viewport.",
            {
                ComponentField("content", "The moved rectangle.", &ScrollView::content,
                               &ScrollView::SetContent),
                ComponentField("viewport", "The visible area (none: the view's own).",
                               &ScrollView::viewport, &ScrollView::SetViewport),
                Field("horizontal", "Moves sideways.", &ScrollView::horizontal,
                      &ScrollView::SetHorizontal),
                Field("vertical", "Moves up and down.", &ScrollView::vertical,
                      &ScrollView::SetVertical),
                EnumField("movementType", "Unrestricted, Elastic or Clamped.",
                          {"Unrestricted", "Elastic", "Clamped"}, &ScrollView::movementType,
                          &ScrollView::SetMovementType),
                Field("elasticity", "Seconds the spring takes to pull back.",
                      &ScrollView::elasticity, &ScrollView::SetElasticity),
                Field("inertia", "Keeps moving after a release.", &ScrollView::inertia,
                      &ScrollView::SetInertia),
                Field("decelerationRate", "Velocity kept after one second, 0..1.",
                      &ScrollView::decelerationRate, &ScrollView::SetDecelerationRate),
                Field("scrollSensitivity", "Pixels per scroll unit.",
                      &ScrollView::scrollSensitivity, &ScrollView::SetScrollSensitivity),
            }),
        Members);
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
