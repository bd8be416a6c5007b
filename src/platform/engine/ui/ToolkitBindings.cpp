// Script classes of the UI toolkit. Component properties come from the field registry, so a
// field added there is a property here; the rest (listeners, list operations, templates) is
// bound by hand.
#include "platform/engine/ui/ToolkitBindings.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/FieldProperties.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Outline.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Shadow.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/engine/ui/UiAssets.h"
#include "platform/engine/ui/UiTemplate.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaDocs.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::ui {
namespace {

using lua::Class;
using lua::LuaFunction;
using lua::LuaState;

using engine::SceneObject;

// Listener methods for a control whose one event is `(control.*event)()`.
template <class T, class... A>
void AddListeners(Class<T>& cls, UiEvent<A...>& (T::*event)(), const std::string& calledWith) {
    const std::string doc = "Adds a function called " + calledWith + "; returns its id.";
    cls.Method("AddListener",
               [event](T& c, const LuaFunction& fn) {
                   return (c.*event)().AddListener([fn](A... args) { fn.Call(args...); });
               })
        .Doc(doc.c_str(), "fn")
        .Method("RemoveListener", [event](T& c, int id) { (c.*event)().RemoveListener(id); })
        .Doc("Removes the listener with this id.", "id")
        .Method("RemoveAllListeners", [event](T& c) { (c.*event)().RemoveAllListeners(); })
        .Doc("Removes every listener added at run time.");
}

void RegisterSprites(LuaState& state) {
    using engine::Sprite;
    Class<Sprite>(state, "Sprite")
        .Doc("A rectangle of a texture drawn by images, with borders kept by sliced images.")
        .Static("LoadFile",
                [](const std::string& path) {
                    const auto slash = path.find_last_of('/');
                    auto assets = UiAssets::FromDirectory(
                        slash == std::string::npos ? "." : path.substr(0, slash));
                    return assets->Sprite(
                        slash == std::string::npos ? path : path.substr(slash + 1), std::nullopt,
                        {});
                })
        .Doc("The whole image of a PNG or JPEG file as a sprite, or nil.", "path")
        .Static("FromBundle",
                [](const std::shared_ptr<engine::AssetBundle>& bundle, const std::string& name) {
                    return UiAssets::FromBundle(bundle)->Sprite(name, std::nullopt, {});
                })
        .Doc("The image asset `name` of a loaded bundle as a sprite, or nil.", "bundle, name")
        .Property("name", [](const Sprite& s) { return s.name; })
        .Doc("The sprite's name.")
        .Property("rect", [](const Sprite& s) { return s.rect; })
        .Doc("The sprite's rectangle of its texture, in texels.")
        .Property("textureWidth",
                  [](const Sprite& s) { return s.texture ? s.texture->width() : 0; })
        .Doc("Width of its texture in texels (0 without one).")
        .Property("textureHeight",
                  [](const Sprite& s) { return s.texture ? s.texture->height() : 0; })
        .Doc("Height of its texture in texels (0 without one).")
        .Method("SetBorder",
                [](Sprite& s, float left, float bottom, float right, float top) {
                    if (left < 0 || bottom < 0 || right < 0 || top < 0) {
                        throw std::invalid_argument("borders cannot be negative");
                    }
                    s.border = {left, bottom, right, top};
                })
        .Doc("Sets the borders a sliced image keeps (texels).", "left, bottom, right, top");
}

void RegisterGraphics(LuaState& state) {
    ComponentClass<Graphic>(state)
        .Base<engine::Component>()
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Doc("Rebuilds the mesh in this frame's rebuild pass.");
    ComponentClass<MaskableGraphic>(state).Base<Graphic>();
    ComponentClass<Image>(state)
        .Base<MaskableGraphic>()
        .Method("SetNativeSize", &Image::SetNativeSize)
        .Doc("Sizes the rectangle to the sprite.");
    ComponentClass<Text>(state).Base<MaskableGraphic>();
    ComponentClass<Shadow>(state).Base<engine::Component>();
    ComponentClass<Outline>(state).Base<Shadow>();
}

void RegisterLayout(LuaState& state) {
    ComponentClass<Canvas>(state)
        .Base<engine::Component>()
        .Property("scaleFactor", &Canvas::scaleFactor)
        .Doc("The scale applied by the last fit (the canvas scaler's factor, or 1).");
    ComponentClass<CanvasScaler>(state)
        .Base<engine::Component>()
        .Property("scaleFactor", &CanvasScaler::scaleFactor)
        .Doc("The scale for the device's screen.");
    ComponentClass<CanvasGroup>(state).Base<engine::Component>();
    ComponentClass<RectMask>(state).Base<engine::Component>();
    Class<EventSystem>(state, "EventSystem")
        .Doc("What the pointer hits.")
        .StaticProperty("dragThreshold", &EventSystem::dragThreshold,
                        &EventSystem::SetDragThreshold)
        .Doc("Pixels a pressed pointer moves before a drag begins.")
        .Static("Raycast",
                [](float x, float y) {
                    return EventSystem::Raycast({x, y});
                })
        .Doc("The object of the top-most graphic at a screen position, or nil.", "x, y");
}

void RegisterControls(LuaState& state) {
    ComponentClass<Selectable>(state)
        .Base<engine::Component>()
        .Property("isInteractable", &Selectable::IsInteractable)
        .Doc("Interactable, live and allowed by the canvas groups above.");
    auto button = ComponentClass<Button>(state);
    button.Base<Selectable>().Method("Press", &Button::Press).Doc("Clicks the button.");
    AddListeners<Button>(button, &Button::onClick, "on a click");

    auto toggle = ComponentClass<Toggle>(state);
    toggle.Base<Selectable>()
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Doc("Sets the state; listeners hear of a change.", "on");
    AddListeners(toggle, &Toggle::onValueChanged, "with the new state");
    ComponentClass<ToggleGroup>(state)
        .Base<engine::Component>()
        .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
        .Doc("True when a live toggle of the group is on.")
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff)
        .Doc("Turns every toggle off (listeners hear of it), even without switching off.")
        .Method("ActiveToggles", &ToggleGroup::ActiveToggles)
        .Doc("The live toggles of the group that are on.");

    auto slider = ComponentClass<Slider>(state);
    slider.Base<Selectable>()
        .Property("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue)
        .Doc("The value as a fraction of the range (0 when the range is empty).")
        .Method("SetValue", &Slider::SetValue)
        .Doc("Sets the value; listeners hear of a change.", "value");
    AddListeners(slider, &Slider::onValueChanged, "with the new value");

    ComponentClass<InputField>(state).Base<Selectable>();

    auto dropdown = ComponentClass<Dropdown>(state);
    dropdown.Base<Selectable>()
        .Method("AddOptions", &Dropdown::AddOptions)
        .Doc("Adds options with these texts.", "texts")
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Doc("Removes every option and chooses index 0.")
        .Method("SetOptionSprite",
                [](Dropdown& d, int index, const std::shared_ptr<engine::Sprite>& sprite) {
                    auto options = d.options();
                    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) {
                        throw std::out_of_range("no option " + std::to_string(index));
                    }
                    options[static_cast<std::size_t>(index)].image = sprite;
                    d.SetOptions(std::move(options));
                })
        .Doc("Sets the sprite of the option at a 0-based index.", "index, sprite")
        .Method("SetValue", &Dropdown::SetValue)
        .Doc("Chooses an option; listeners hear of a change.", "index")
        .Method("Show", &Dropdown::Show)
        .Doc("Opens the list (nothing when open, not interactable or without a template).")
        .Method("Hide", &Dropdown::Hide)
        .Doc("Closes the list if open.")
        .Property("isExpanded", &Dropdown::IsExpanded)
        .Doc("The list is open.");
    AddListeners(dropdown, &Dropdown::onValueChanged, "with the new index");

    auto view = ComponentClass<ScrollView>(state);
    view.Base<engine::Component>()
        .Property("normalizedPosition", &ScrollView::normalizedPosition,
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
    AddListeners(view, &ScrollView::onValueChanged,
                 "with the normalized position when the content moves");
}

void RegisterTemplates(LuaState& state) {
    Class<UiTemplate>(state, "UiTemplate")
        .Doc(
            "A UI template (docs/ui-templates.md); a bad file raises an error naming the file "
            "and the object.")
        .Static("LoadFile", &UiTemplate::LoadFromFile)
        .Doc("Reads a template file; its sprites are found beside it.", "path")
        .Static("LoadFromBundle", &UiTemplate::LoadFromBundle)
        .Doc("Reads the template asset `name` of a loaded bundle.", "bundle, name")
        .Static("Parse",
                [](const std::string& json, const std::string& name) {
                    return UiTemplate::Parse(json, name, nullptr);
                })
        .Doc("Reads a template from JSON text (without sprites); `name` names it in errors.",
             "json, name")
        .Static("Write", [](const SceneObject& root) { return UiTemplate::Write(root); })
        .Doc("The template of a live tree, as JSON text.", "root")
        .Method("Instantiate",
                [](const UiTemplate& t, SceneObject* parent) {
                    if (parent != nullptr && parent->destroyed()) {
                        throw std::invalid_argument("the parent was destroyed");
                    }
                    return t.Instantiate(parent);
                })
        .Doc("Builds a copy under `parent` (nil: at the root) and returns its root.", "parent")
        .Property("rootName", &UiTemplate::rootName)
        .Doc("The name of the template's root object.");

    // Scripts add the registered components by type name.
    Class<SceneObject>(state, "SceneObject")
        .Method(
            "AddComponent",
            [](SceneObject& o, const std::string& typeName) -> std::shared_ptr<engine::Component> {
                const ComponentType* t = ComponentRegistry::Instance().Find(typeName);
                if (t == nullptr || !t->create) {
                    throw std::invalid_argument("no component type \"" + typeName + "\" to add");
                }
                if (t->uiOnly && o.rectTransform() == nullptr) {
                    throw std::invalid_argument("UI components go on UI objects");
                }
                auto c = t->create();
                o.AddComponentInstance(c);
                return c;
            })
        .Doc(
            "Adds a new component of a registered type (\"Image\", \"Button\", \"Camera\", "
            "\"BoxCollider\", ...); UI components go on UI objects only.",
            "typeName");
}

}  // namespace

void RegisterToolkitBindings(LuaState& state) {
    const lua::DocGroup group(state, "engine-ui");
    RegisterSprites(state);
    RegisterGraphics(state);
    RegisterLayout(state);
    RegisterControls(state);
    RegisterTemplates(state);
    detail::RegisterTextBindings(state);
    detail::RegisterSceneComponentBindings(state);
}

}  // namespace vantrel::ui
