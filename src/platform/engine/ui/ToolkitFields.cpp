// The editor fields of the UI toolkit's component types, in the order they are applied (a
// slider's range before its value).
#include "platform/engine/ui/ToolkitFields.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/Outline.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Shadow.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"

namespace vantrel::ui {
namespace {

using engine::RectTransform;
using engine::Vector2;

// Builds the table of editable fields for the UI component types: each entry names a type,
// describes it and pairs every field with a getter and a setter. The work is split into layout,
// graphics and controls, called in that order by RegisterToolkitFields. A second template argument
// names the base entry, whose fields a derived entry does not list again. The order inside a list
// matters wherever one setter relies on what an earlier one stored.
void RegisterGraphics(ComponentRegistry& r) {
    // The trailing false is passed for Graphic, MaskableGraphic, Selectable and RectTransform;
    // concrete types such as Image leave that argument at its default.
    r.Register(TypeEntry<Graphic>(
        "Graphic", "Base of the UI components that draw.",
        {
            Field("color", "The tint (RGBA, 0..1).", &Graphic::color, &Graphic::SetColor),
            Field("raycastTarget", "True when the pointer can hit it.", &Graphic::raycastTarget,
                  &Graphic::SetRaycastTarget),
        },
        false));
    // Adds just maskable; color and raycastTarget stay with the Graphic entry, which therefore has
    // to be registered first.
    r.Register(TypeEntry<MaskableGraphic, Graphic>(
        "MaskableGraphic", "A graphic that rectangular masks clip.",
        {Field("maskable", "False: masks above do not clip it.", &MaskableGraphic::maskable,
               &MaskableGraphic::SetMaskable)},
        false));
    // fillMethod stands ahead of fillOrigin because it gives the number its meaning: origin 1 is
    // the right edge for Horizontal, the top for Vertical and the right for Radial360, while 2 and
    // 3 have a meaning only for Radial360.
    r.Register(TypeEntry<Image, MaskableGraphic>(
        "Image", "A sprite (or a plain rectangle) tinted by the colour.",
        {
            Field("sprite", "The sprite, by asset name.", &Image::sprite, &Image::SetSprite),
            EnumField("type", "Simple, Sliced or Filled.", {"Simple", "Sliced", "Filled"},
                      &Image::type, &Image::SetType),
            Field("preserveAspect", "Keep the sprite's aspect ratio (simple and filled).",
                  &Image::preserveAspect, &Image::SetPreserveAspect),
            Field("fillCenter", "Sliced: draw the middle.", &Image::fillCenter,
                  &Image::SetFillCenter),
            EnumField("fillMethod", "Filled: Horizontal, Vertical or Radial360.",
                      {"Horizontal", "Vertical", "Radial360"}, &Image::fillMethod,
                      &Image::SetFillMethod),
            Field("fillOrigin",
                  "Filled: where the fill starts (horizontal 0 left, 1 right; vertical 0 bottom, 1 "
                  "top; radial 0 bottom, 1 right, 2 top, 3 left).",
                  &Image::fillOrigin, &Image::SetFillOrigin),
            Field("fillAmount", "Filled: the drawn fraction, 0..1.", &Image::fillAmount,
                  &Image::SetFillAmount),
            Field("fillClockwise", "Radial fills: clockwise.", &Image::fillClockwise,
                  &Image::SetFillClockwise),
        }));
    // The text fields have a registering function of their own. It is called here, once Graphic
    // and MaskableGraphic are in the registry.
    RegisterTextFields(r);
    // Shadow names no base entry, so it has no tint or raycastTarget of its own. With y pointing
    // up, an effectDistance of (2, -2) puts the copy 2 to the right and 2 down.
    r.Register(TypeEntry<Shadow>(
        "Shadow", "A mesh effect: an offset, tinted copy of the graphic behind it.",
        {
            Field("effectColor", "The copy's colour.", &Shadow::effectColor,
                  &Shadow::SetEffectColor),
            Field("effectDistance", "The copy's offset (x right, y up).", &Shadow::effectDistance,
                  &Shadow::SetEffectDistance),
            Field("useGraphicAlpha", "Multiply the copy's alpha by the graphic's.",
                  &Shadow::useGraphicAlpha, &Shadow::SetUseGraphicAlpha),
        }));
    // The empty list is enough: colour, distance and alpha use come from the Shadow entry
    // registered just before.
    r.Register(TypeEntry<Outline, Shadow>(
        "Outline", "A mesh effect: four shadow copies around the graphic.", {}));
}

void RegisterLayout(ComponentRegistry& r) {
    // Has no fields because the rectangle is stored apart from the components; the entry still
    // makes the type known to the registry.
    r.Register(TypeEntry<RectTransform>(
        "RectTransform",
        "The rectangle of a UI object (written as the object's \"rect\", not as a component).", {},
        false));
    r.Register(TypeEntry<Canvas>("Canvas", "The root of a UI tree drawn over the screen.",
                                 {Field("sortingOrder", "Higher orders draw on top.",
                                        &Canvas::sortingOrder, &Canvas::SetSortingOrder)}));
    // Take a reference of 800 x 600 and a screen of 1600 x 600: the width has doubled and the
    // height is unchanged. matchWidthOrHeight 0 goes by the doubled width, 1 by the unchanged
    // height.
    r.Register(TypeEntry<CanvasScaler>(
        "CanvasScaler", "Scales a canvas for the screen size.",
        {
            EnumField("scaleMode", "ConstantPixelSize or ScaleWithScreenSize.",
                      {"ConstantPixelSize", "ScaleWithScreenSize"}, &CanvasScaler::scaleMode,
                      &CanvasScaler::SetScaleMode),
            Field("referenceResolution", "The screen size the layout was made for.",
                  &CanvasScaler::referenceResolution, &CanvasScaler::SetReferenceResolution),
            Field("matchWidthOrHeight", "0 follows the width, 1 the height.",
                  &CanvasScaler::matchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight),
        }));
    // Alpha multiplies downwards: a group at 0.5 over a graphic at 0.8 gives 0.4. With
    // ignoreParentGroups set, the groups higher up no longer count.
    r.Register(TypeEntry<CanvasGroup>(
        "CanvasGroup", "Alpha, interaction and hits for a subtree.",
        {
            Field("alpha", "Multiplies the alpha of everything below, 0..1.", &CanvasGroup::alpha,
                  &CanvasGroup::SetAlpha),
            Field("interactable", "False: the controls below ignore the pointer.",
                  &CanvasGroup::interactable, &CanvasGroup::SetInteractable),
            Field("blocksRaycasts", "False: the pointer passes through the graphics below.",
                  &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts),
            Field("ignoreParentGroups", "True: the groups above have no effect here.",
                  &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups),
        }));
    r.Register(
        TypeEntry<RectMask>("RectMask", "Clips drawing and hits below it to its rectangle.", {}));
}

void RegisterControls(ComponentRegistry& r) {
    // Registered first because Button, Toggle, Slider and Dropdown name it as their base and take
    // interactable from it. ToggleGroup and ScrollView do not.
    r.Register(
        TypeEntry<Selectable>("Selectable", "Base of the operable controls.",
                              {Field("interactable", "False: the pointer does not operate it.",
                                     &Selectable::interactable, &Selectable::SetInteractable)},
                              false));
    r.Register(TypeEntry<Button, Selectable>("Button", "Runs its click listeners on a click.", {}));
    // group comes last so that SetGroup sees the final isOn. Toggles start on, so if A and B both
    // join without isOn being set to false, B's arrival turns A off. Writing isOn does not run
    // this toggle's listeners, though a toggle the group turns off does run its own.
    r.Register(TypeEntry<Toggle, Selectable>(
        "Toggle", "An on/off control; exclusive within a toggle group.",
        {
            ComponentField("graphic", "Shown while on.", &Toggle::graphic, &Toggle::SetGraphic),
            Field("isOn", "The state.", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify),
            ComponentField("group", "The group it belongs to.", &Toggle::group, &Toggle::SetGroup),
        }));
    // The setter only stores the flag. Clearing it while every toggle is off turns none on; it
    // takes effect the next time a toggle is asked to go off.
    r.Register(TypeEntry<ToggleGroup>(
        "ToggleGroup", "Makes its toggles exclusive.",
        {Field("allowSwitchOff", "True: every toggle may be off.", &ToggleGroup::allowSwitchOff,
               &ToggleGroup::SetAllowSwitchOff)}));
    // minValue, maxValue and wholeNumbers precede value, so a value of 40 for a range of 0 to 100
    // is set when that range and the rounding choice are already in place. Moving value up would
    // set it against the previous range.
    r.Register(TypeEntry<Slider, Selectable>(
        "Slider", "A value in a range, set by dragging.",
        {
            ComponentField("fillRect", "Spans from the start to the value.", &Slider::fillRect,
                           &Slider::SetFillRect),
            ComponentField("handleRect", "Sits at the value.", &Slider::handleRect,
                           &Slider::SetHandleRect),
            EnumField("direction", "Which way the value grows.",
                      {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"},
                      &Slider::direction, &Slider::SetDirection),
            Field("minValue", "The start of the range.", &Slider::minValue, &Slider::SetMinValue),
            Field("maxValue", "The end of the range.", &Slider::maxValue, &Slider::SetMaxValue),
            Field("wholeNumbers", "Round the value.", &Slider::wholeNumbers,
                  &Slider::SetWholeNumbers),
            Field("value", "The value.", &Slider::value, &Slider::SetValueWithoutNotify),
        }));
    // decelerationRate is a fraction kept, not an amount lost: at 0.1, a speed of 500 is down to
    // 50 after one second. scrollSensitivity is a plain factor, so 3 scroll units at 20 make 60
    // pixels.
    r.Register(TypeEntry<ScrollView>(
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
            Field("elasticity", "Seconds the spring takes to pull back.", &ScrollView::elasticity,
                  &ScrollView::SetElasticity),
            Field("inertia", "Keeps moving after a release.", &ScrollView::inertia,
                  &ScrollView::SetInertia),
            Field("decelerationRate", "Velocity kept after one second, 0..1.",
                  &ScrollView::decelerationRate, &ScrollView::SetDecelerationRate),
            Field("scrollSensitivity", "Pixels per scroll unit.", &ScrollView::scrollSensitivity,
                  &ScrollView::SetScrollSensitivity),
        }));
    // template is a Field rather than a ComponentField because it refers to a whole object;
    // itemText and itemImage then point at components inside that object. options precedes value
    // since value is an index into them: 2 means the third option, which must exist by then.
    r.Register(TypeEntry<Dropdown, Selectable>(
        "Dropdown", "Chooses one of its options from a popup list.",
        {
            Field("template", "The inactive object the list is copied from.",
                  &Dropdown::templateObject, &Dropdown::SetTemplate),
            ComponentField("captionText", "Shows the chosen option.", &Dropdown::captionText,
                           &Dropdown::SetCaptionText),
            ComponentField("captionImage", "Shows the chosen option's sprite.",
                           &Dropdown::captionImage, &Dropdown::SetCaptionImage),
            ComponentField("itemText", "The text in the template each item shows its option in.",
                           &Dropdown::itemText, &Dropdown::SetItemText),
            ComponentField("itemImage", "The image in the template each item shows its sprite in.",
                           &Dropdown::itemImage, &Dropdown::SetItemImage),
            Field("options", "The options: texts, or {text, sprite} objects.", &Dropdown::options,
                  &Dropdown::SetOptions),
            Field("value", "The chosen index.", &Dropdown::value, &Dropdown::SetValueWithoutNotify),
        }));
}

}  // namespace

// In the entries listed here, a base and the types derived from it sit in the same helper, so the
// order within each helper is what keeps bases first. A new derived type belongs after its base
// there.
void RegisterToolkitFields(ComponentRegistry& registry) {
    RegisterLayout(registry);
    RegisterGraphics(registry);
    RegisterControls(registry);
}

}  // namespace vantrel::ui
