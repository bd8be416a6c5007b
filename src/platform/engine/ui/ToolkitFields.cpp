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

void RegisterGraphics(ComponentRegistry& r) {
    r.Register(TypeEntry<Graphic>(
        "Graphic", "Base of the UI components that draw.",
        {
            Field<Graphic, engine::Color>(
                "color", "The tint (RGBA, 0..1).", [](const Graphic& g) { return g.color(); },
                [](Graphic& g, engine::Color c) { g.SetColor(c); }),
            Field<Graphic, bool>(
                "raycastTarget", "True when the pointer can hit it.",
                [](const Graphic& g) { return g.raycastTarget(); },
                [](Graphic& g, bool on) { g.SetRaycastTarget(on); }),
        },
        false));
    r.Register(TypeEntry<MaskableGraphic, Graphic>(
        "MaskableGraphic", "A graphic that rectangular masks clip.",
        {Field<MaskableGraphic, bool>(
            "maskable", "False: masks above do not clip it.",
            [](const MaskableGraphic& g) { return g.maskable(); },
            [](MaskableGraphic& g, bool on) { g.SetMaskable(on); })},
        false));
    r.Register(TypeEntry<Image, MaskableGraphic>(
        "Image", "A sprite (or a plain rectangle) tinted by the colour.",
        {
            Field<Image, std::shared_ptr<engine::Sprite>>(
                "sprite", "The sprite, by asset name.", [](const Image& i) { return i.sprite(); },
                [](Image& i, const std::shared_ptr<engine::Sprite>& s) { i.SetSprite(s); }),
            EnumField<Image, ImageType>(
                "type", "Simple, Sliced or Filled.", {"Simple", "Sliced", "Filled"},
                [](const Image& i) { return i.type(); },
                [](Image& i, ImageType t) { i.SetType(t); }),
            Field<Image, bool>(
                "preserveAspect", "Keep the sprite's aspect ratio (simple and filled).",
                [](const Image& i) { return i.preserveAspect(); },
                [](Image& i, bool on) { i.SetPreserveAspect(on); }),
            Field<Image, bool>(
                "fillCenter", "Sliced: draw the middle.",
                [](const Image& i) { return i.fillCenter(); },
                [](Image& i, bool on) { i.SetFillCenter(on); }),
            EnumField<Image, FillMethod>(
                "fillMethod", "Filled: Horizontal, Vertical or Radial360.",
                {"Horizontal", "Vertical", "Radial360"},
                [](const Image& i) { return i.fillMethod(); },
                [](Image& i, FillMethod m) { i.SetFillMethod(m); }),
            Field<Image, int>(
                "fillOrigin",
                "Filled: where the fill starts (horizontal 0 left, 1 right; vertical 0 bottom, 1 "
                "top; radial 0 bottom, 1 right, 2 top, 3 left).",
                [](const Image& i) { return i.fillOrigin(); },
                [](Image& i, int o) { i.SetFillOrigin(o); }),
            Field<Image, float>(
                "fillAmount", "Filled: the drawn fraction, 0..1.",
                [](const Image& i) { return i.fillAmount(); },
                [](Image& i, float a) { i.SetFillAmount(a); }),
            Field<Image, bool>(
                "fillClockwise", "Radial fills: clockwise.",
                [](const Image& i) { return i.fillClockwise(); },
                [](Image& i, bool on) { i.SetFillClockwise(on); }),
        }));
    RegisterTextFields(r);
    r.Register(TypeEntry<Shadow>(
        "Shadow", "A mesh effect: an offset, tinted copy of the graphic behind it.",
        {
            Field<Shadow, engine::Color>(
                "effectColor", "The copy's colour.",
                [](const Shadow& s) { return s.effectColor(); },
                [](Shadow& s, engine::Color c) { s.SetEffectColor(c); }),
            Field<Shadow, Vector2>(
                "effectDistance", "The copy's offset (x right, y up).",
                [](const Shadow& s) { return s.effectDistance(); },
                [](Shadow& s, Vector2 d) { s.SetEffectDistance(d); }),
            Field<Shadow, bool>(
                "useGraphicAlpha", "Multiply the copy's alpha by the graphic's.",
                [](const Shadow& s) { return s.useGraphicAlpha(); },
                [](Shadow& s, bool on) { s.SetUseGraphicAlpha(on); }),
        }));
    r.Register(TypeEntry<Outline, Shadow>(
        "Outline", "A mesh effect: four shadow copies around the graphic.", {}));
}

void RegisterLayout(ComponentRegistry& r) {
    r.Register(TypeEntry<RectTransform>(
        "RectTransform",
        "The rectangle of a UI object (written as the object's \"rect\", not as a component).", {},
        false));
    r.Register(TypeEntry<Canvas>("Canvas", "The root of a UI tree drawn over the screen.",
                                 {Field<Canvas, int>(
                                     "sortingOrder", "Higher orders draw on top.",
                                     [](const Canvas& c) { return c.sortingOrder(); },
                                     [](Canvas& c, int o) { c.SetSortingOrder(o); })}));
    r.Register(TypeEntry<CanvasScaler>(
        "CanvasScaler", "Scales a canvas for the screen size.",
        {
            EnumField<CanvasScaler, ScaleMode>(
                "scaleMode", "ConstantPixelSize or ScaleWithScreenSize.",
                {"ConstantPixelSize", "ScaleWithScreenSize"},
                [](const CanvasScaler& s) { return s.scaleMode(); },
                [](CanvasScaler& s, ScaleMode m) { s.SetScaleMode(m); }),
            Field<CanvasScaler, Vector2>(
                "referenceResolution", "The screen size the layout was made for.",
                [](const CanvasScaler& s) { return s.referenceResolution(); },
                [](CanvasScaler& s, Vector2 v) { s.SetReferenceResolution(v); }),
            Field<CanvasScaler, float>(
                "matchWidthOrHeight", "0 follows the width, 1 the height.",
                [](const CanvasScaler& s) { return s.matchWidthOrHeight(); },
                [](CanvasScaler& s, float m) { s.SetMatchWidthOrHeight(m); }),
        }));
    r.Register(TypeEntry<CanvasGroup>(
        "CanvasGroup", "Alpha, interaction and hits for a subtree.",
        {
            Field<CanvasGroup, float>(
                "alpha", "Multiplies the alpha of everything below, 0..1.",
                [](const CanvasGroup& g) { return g.alpha(); },
                [](CanvasGroup& g, float a) { g.SetAlpha(a); }),
            Field<CanvasGroup, bool>(
                "interactable", "False: the controls below ignore the pointer.",
                [](const CanvasGroup& g) { return g.interactable(); },
                [](CanvasGroup& g, bool on) { g.SetInteractable(on); }),
            Field<CanvasGroup, bool>(
                "blocksRaycasts", "False: the pointer passes through the graphics below.",
                [](const CanvasGroup& g) { return g.blocksRaycasts(); },
                [](CanvasGroup& g, bool on) { g.SetBlocksRaycasts(on); }),
            Field<CanvasGroup, bool>(
                "ignoreParentGroups", "True: the groups above have no effect here.",
                [](const CanvasGroup& g) { return g.ignoreParentGroups(); },
                [](CanvasGroup& g, bool on) { g.SetIgnoreParentGroups(on); }),
        }));
    r.Register(
        TypeEntry<RectMask>("RectMask", "Clips drawing and hits below it to its rectangle.", {}));
}

void RegisterControls(ComponentRegistry& r) {
    r.Register(TypeEntry<Selectable>("Selectable", "Base of the operable controls.",
                                     {Field<Selectable, bool>(
                                         "interactable", "False: the pointer does not operate it.",
                                         [](const Selectable& s) { return s.interactable(); },
                                         [](Selectable& s, bool on) { s.SetInteractable(on); })},
                                     false));
    r.Register(TypeEntry<Button, Selectable>("Button", "Runs its click listeners on a click.", {}));
    r.Register(TypeEntry<Toggle, Selectable>(
        "Toggle", "An on/off control; exclusive within a toggle group.",
        {
            ComponentField<Toggle, Graphic>(
                "graphic", "Shown while on.", [](const Toggle& t) { return t.graphic(); },
                [](Toggle& t, const std::shared_ptr<Graphic>& g) { t.SetGraphic(g); }),
            Field<Toggle, bool>(
                "isOn", "The state.", [](const Toggle& t) { return t.isOn(); },
                [](Toggle& t, bool on) { t.SetIsOnWithoutNotify(on); }),
            ComponentField<Toggle, ToggleGroup>(
                "group", "The group it belongs to.", [](const Toggle& t) { return t.group(); },
                [](Toggle& t, const std::shared_ptr<ToggleGroup>& g) { t.SetGroup(g); }),
        }));
    r.Register(
        TypeEntry<ToggleGroup>("ToggleGroup", "Makes its toggles exclusive.",
                               {Field<ToggleGroup, bool>(
                                   "allowSwitchOff", "True: every toggle may be off.",
                                   [](const ToggleGroup& g) { return g.allowSwitchOff(); },
                                   [](ToggleGroup& g, bool on) { g.SetAllowSwitchOff(on); })}));
    r.Register(TypeEntry<Slider, Selectable>(
        "Slider", "A value in a range, set by dragging.",
        {
            ComponentField<Slider, RectTransform>(
                "fillRect", "Spans from the start to the value.",
                [](const Slider& s) { return s.fillRect(); },
                [](Slider& s, const std::shared_ptr<RectTransform>& t) { s.SetFillRect(t); }),
            ComponentField<Slider, RectTransform>(
                "handleRect", "Sits at the value.", [](const Slider& s) { return s.handleRect(); },
                [](Slider& s, const std::shared_ptr<RectTransform>& t) { s.SetHandleRect(t); }),
            EnumField<Slider, SliderDirection>(
                "direction", "Which way the value grows.",
                {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"},
                [](const Slider& s) { return s.direction(); },
                [](Slider& s, SliderDirection d) { s.SetDirection(d); }),
            Field<Slider, float>(
                "minValue", "The start of the range.", [](const Slider& s) { return s.minValue(); },
                [](Slider& s, float v) { s.SetMinValue(v); }),
            Field<Slider, float>(
                "maxValue", "The end of the range.", [](const Slider& s) { return s.maxValue(); },
                [](Slider& s, float v) { s.SetMaxValue(v); }),
            Field<Slider, bool>(
                "wholeNumbers", "Round the value.",
                [](const Slider& s) { return s.wholeNumbers(); },
                [](Slider& s, bool on) { s.SetWholeNumbers(on); }),
            Field<Slider, float>(
                "value", "The value.", [](const Slider& s) { return s.value(); },
                [](Slider& s, float v) { s.SetValueWithoutNotify(v); }),
        }));
    r.Register(TypeEntry<ScrollView>(
        "ScrollView", "Moves a content rectangle inside a viewport.",
        {
            ComponentField<ScrollView, RectTransform>(
                "content", "The moved rectangle.", [](const ScrollView& s) { return s.content(); },
                [](ScrollView& s, const std::shared_ptr<RectTransform>& t) { s.SetContent(t); }),
            ComponentField<ScrollView, RectTransform>(
                "viewport", "The visible area (none: the view's own).",
                [](const ScrollView& s) { return s.viewport(); },
                [](ScrollView& s, const std::shared_ptr<RectTransform>& t) { s.SetViewport(t); }),
            Field<ScrollView, bool>(
                "horizontal", "Moves sideways.", [](const ScrollView& s) { return s.horizontal(); },
                [](ScrollView& s, bool on) { s.SetHorizontal(on); }),
            Field<ScrollView, bool>(
                "vertical", "Moves up and down.", [](const ScrollView& s) { return s.vertical(); },
                [](ScrollView& s, bool on) { s.SetVertical(on); }),
            EnumField<ScrollView, MovementType>(
                "movementType", "Unrestricted, Elastic or Clamped.",
                {"Unrestricted", "Elastic", "Clamped"},
                [](const ScrollView& s) { return s.movementType(); },
                [](ScrollView& s, MovementType t) { s.SetMovementType(t); }),
            Field<ScrollView, float>(
                "elasticity", "Seconds the spring takes to pull back.",
                [](const ScrollView& s) { return s.elasticity(); },
                [](ScrollView& s, float e) { s.SetElasticity(e); }),
            Field<ScrollView, bool>(
                "inertia", "Keeps moving after a release.",
                [](const ScrollView& s) { return s.inertia(); },
                [](ScrollView& s, bool on) { s.SetInertia(on); }),
            Field<ScrollView, float>(
                "decelerationRate", "Velocity kept after one second, 0..1.",
                [](const ScrollView& s) { return s.decelerationRate(); },
                [](ScrollView& s, float d) { s.SetDecelerationRate(d); }),
            Field<ScrollView, float>(
                "scrollSensitivity", "Pixels per scroll unit.",
                [](const ScrollView& s) { return s.scrollSensitivity(); },
                [](ScrollView& s, float v) { s.SetScrollSensitivity(v); }),
        }));
    r.Register(TypeEntry<Dropdown, Selectable>(
        "Dropdown", "Chooses one of its options from a popup list.",
        {
            Field<Dropdown, std::shared_ptr<engine::SceneObject>>(
                "template", "The inactive object the list is copied from.",
                [](const Dropdown& d) { return d.templateObject(); },
                [](Dropdown& d, const std::shared_ptr<engine::SceneObject>& o) {
                    d.SetTemplate(o);
                }),
            ComponentField<Dropdown, Text>(
                "captionText", "Shows the chosen option.",
                [](const Dropdown& d) { return d.captionText(); },
                [](Dropdown& d, const std::shared_ptr<Text>& t) { d.SetCaptionText(t); }),
            ComponentField<Dropdown, Image>(
                "captionImage", "Shows the chosen option's sprite.",
                [](const Dropdown& d) { return d.captionImage(); },
                [](Dropdown& d, const std::shared_ptr<Image>& i) { d.SetCaptionImage(i); }),
            ComponentField<Dropdown, Text>(
                "itemText", "The text in the template each item shows its option in.",
                [](const Dropdown& d) { return d.itemText(); },
                [](Dropdown& d, const std::shared_ptr<Text>& t) { d.SetItemText(t); }),
            ComponentField<Dropdown, Image>(
                "itemImage", "The image in the template each item shows its sprite in.",
                [](const Dropdown& d) { return d.itemImage(); },
                [](Dropdown& d, const std::shared_ptr<Image>& i) { d.SetItemImage(i); }),
            Field<Dropdown, std::vector<DropdownOption>>(
                "options", "The options: texts, or {text, sprite} objects.",
                [](const Dropdown& d) { return d.options(); },
                [](Dropdown& d, const std::vector<DropdownOption>& o) { d.SetOptions(o); }),
            Field<Dropdown, int>(
                "value", "The chosen index.", [](const Dropdown& d) { return d.value(); },
                [](Dropdown& d, int v) { d.SetValueWithoutNotify(v); }),
        }));
}

}  // namespace

void RegisterToolkitFields(ComponentRegistry& registry) {
    RegisterLayout(registry);
    RegisterGraphics(registry);
    RegisterControls(registry);
}

}  // namespace vantrel::ui
