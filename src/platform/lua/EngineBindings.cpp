// Script classes of the engine (registered by the Lua manager at start-up): scene objects,
// components, transforms, rect transforms, time, input, settings, screen and application.
#include "platform/lua/EngineBindings.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/RectOffset.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaDocs.h"

namespace vantrel::lua {

namespace {

using engine::Component;
using engine::RectTransform;
using engine::SceneObject;

/// The largest exit status a process can report.
constexpr int kMaxExitStatus = 255;
using engine::Transform;

// True when the component's registered class (or one of its bases) is called `name`.
bool IsKind(const Component& c, std::string_view name) {
    // Starts at the component's run-time class and climbs the registered bases. For a
    // RectTransform, "RectTransform" matches at the first step, "Transform" at the second and
    // "Component" at the third. When no class is found for the type, the loop does not run and the
    // answer is false.
    for (const ClassInfo* cls = detail::FindType(typeid(c)); cls != nullptr; cls = cls->base) {
        // The null test has to come first, because comparing a string view with a null character
        // pointer is undefined. A class without a name is passed over, but its bases are still
        // tried.
        if (cls->name != nullptr && name == cls->name) {
            return true;
        }
    }
    return false;
}

// Bound below as the method GetComponent, with the scene object as the first parameter. The first
// match in component order wins, and the result shares ownership with the object's own list. Null
// means that no live component is of that kind.
std::shared_ptr<Component> FindComponent(const SceneObject& o, std::string_view name) {
    for (const auto& c : o.components()) {
        if (!c->destroyed() && IsKind(*c, name)) {
            return c;
        }
    }
    return nullptr;
}

// The list form of FindComponent: it keeps component order and skips destroyed components in the
// same way, but gives an empty list, not null, when nothing matches.
std::vector<std::shared_ptr<Component>> FindComponents(const SceneObject& o,
                                                       std::optional<std::string_view> name) {
    std::vector<std::shared_ptr<Component>> out;
    for (const auto& c : o.components()) {
        // A missing name accepts every live component. The test for it must stay on the left,
        // since it guards the dereference of the optional.
        if (!c->destroyed() && (!name || IsKind(*c, *name))) {
            out.push_back(c);
        }
    }
    return out;
}

// Registers the two classes that the rest builds on, SceneObject and Component. Member pointers
// are bound directly where the C++ signature suits scripts; lambdas stand in where an argument may
// be left out or a reference has to become a pointer. A Doc call describes the class or entry just
// before it, so a new entry must not be put between an entry and its Doc.
void RegisterSceneObject(LuaState& state) {
    // activeSelf, parent and childCount are registered without a setter; scripts change them
    // through SetActive and SetParent. SetParent returns a result that tells whether the move was
    // refused, which a plain assignment could not give back.
    Class<SceneObject>(state, "SceneObject")
        .Doc(
            "A node of the scene tree: name, own active flag, transform, children and "
            "components.\nDestroyed objects fail `vantrel.isNull(obj)`; using their members raises "
            "an error.")
        .Static("Create",
                [](const std::optional<std::string>& name, SceneObject* parent) {
                    // Only a missing name gets the default; an empty string passed by the script
                    // is kept as the name.
                    return SceneObject::Create(name.value_or("New Object"), parent);
                })
        .Doc("A new active object (parent nil: at the root).", "name, parent")
        .Static("CreateUI",
                [](const std::optional<std::string>& name, SceneObject* parent) {
                    // Uses the same default name as Create, so the two differ only in the kind of
                    // transform the object gets.
                    return SceneObject::CreateUI(name.value_or("New Object"), parent);
                })
        .Doc("A new active UI object, whose transform is a RectTransform.", "name, parent")
        .Static("Find", [](std::string_view name) { return SceneObject::FindByName(name); })
        .Doc("The first active object with this name, or a path from a root (\"Canvas/Panel\").",
             "name")
        .Static(
            "FindIncludingInactive",
            [](std::string_view name) { return SceneObject::FindByNameIncludingInactive(name); })
        .Doc("Like Find, inactive objects included.", "name")
        .Property("name", &SceneObject::name, &SceneObject::SetName)
        .Doc("The object's name.")
        .Property("activeSelf", &SceneObject::activeSelf)
        .Doc("The object's own active flag (see SetActive).")
        .Property("activeInHierarchy", &SceneObject::ActiveInHierarchy)
        .Doc("Active itself and every ancestor active.")
        .Property("instanceId", &SceneObject::instanceId)
        .Doc("A process-unique id, never reused.")
        .Property("layer", &SceneObject::layer, &SceneObject::SetLayer)
        .Doc("A layer number 0..31 (0 by default), copied by Clone.")
        .Property("transform", [](const SceneObject& o) { return &o.transform(); })
        .Doc("The object's transform.")
        .Property("rectTransform", &SceneObject::rectTransform)
        .Doc("The rect transform of a UI object, else nil.")
        .Property("parent", &SceneObject::parent)
        .Doc("The parent object, or nil for a root.")
        .Property("childCount", &SceneObject::childCount)
        .Doc("The number of children.")
        .Method("SetActive", &SceneObject::SetActive)
        .Doc("Sets the own active flag.", "active")
        .Method("SetParent",
                [](SceneObject& o, SceneObject* parent, std::optional<bool> stays) {
                    // An omitted flag counts as true, while an explicit false is kept. The value
                    // has to be read with value_or: testing the optional itself would be true for
                    // a passed false as well.
                    return o.SetParent(parent, stays.value_or(true));
                })
        .Doc(
            "Moves the object under `parent` (nil: the root) as its last child; false when "
            "refused.",
            "parent, worldPositionStays")
        .Method("GetChild", [](const SceneObject& o, int i) { return o.GetChild(i); })
        .Doc("The child at a 0-based index, or nil.", "index")
        .Method("GetChildren", &SceneObject::children)
        .Doc("The children in order.")
        .Method("Find", &SceneObject::Find)
        .Doc("The descendant at the relative path \"a/b/c\" (inactive ones included), or nil.",
             "path")
        .Method("Clone", &SceneObject::Clone)
        .Doc("A copy of the subtree with its cloneable components, named with \"(Clone)\".",
             "parent")
        .Method("Destroy", &SceneObject::Destroy)
        .Doc("Destroys the object and its subtree now.")
        .Method("DontDestroyOnLoad", &SceneObject::DontDestroyOnLoad)
        .Doc("Keeps the object's root alive across scene changes.")
        .Method("GetComponent", &FindComponent)
        .Doc("The first component whose script class (or a base of it) is `className`, or nil.",
             "className")
        .Method("GetComponents", &FindComponents)
        .Doc("Every component, or those of `className`, in order (the transform first).",
             "className")
        .Method("GetSiblingIndex", &SceneObject::GetSiblingIndex)
        .Doc("The 0-based position among its siblings (roots: among the roots).")
        .Method("SetSiblingIndex", &SceneObject::SetSiblingIndex)
        .Doc("Moves the object to a 0-based position among its siblings.", "index")
        .Method("SetAsFirstSibling", &SceneObject::SetAsFirstSibling)
        .Doc("Moves the object to the first position among its siblings.")
        .Method("SetAsLastSibling", &SceneObject::SetAsLastSibling)
        .Doc("Moves the object to the last position among its siblings.");

    // Registered ahead of Transform, which names it as its base in RegisterTransforms. What is
    // bound here is the part shared by components of every kind.
    Class<Component>(state, "Component")
        .Doc("Behaviour attached to a scene object.")
        .Property("sceneObject", &Component::sceneObjectPtr)
        .Doc("The object this component is attached to, or nil once it no longer exists.")
        .Property("transform", [](const Component& c) { return &c.transform(); })
        .Doc("The transform of its object.")
        .Property("enabled", &Component::enabled, &Component::SetEnabled)
        .Doc("Enabled; disabling stops the component's routines.")
        .Property("isActiveAndEnabled", &Component::isActiveAndEnabled)
        .Doc("Enabled and its object active in the hierarchy.")
        .Property("instanceId", &Component::instanceId)
        .Doc("A process-unique id, never reused.")
        .Method("GetComponent",
                [](const Component& c, std::string_view name) {
                    // Searches the whole object the component sits on, through the same function
                    // as SceneObject's GetComponent, so base class names work here too and the
                    // result can be the calling component itself.
                    return FindComponent(c.sceneObject(), name);
                })
        .Doc("The first component of its object whose script class is `className`, or nil.",
             "className")
        .Method("Destroy", &Component::Destroy)
        .Doc("Removes the component from its object now.");
}

// Builds the chain Component, Transform, RectTransform, registering each base before the class
// that names it. IsKind climbs this chain, so dropping a Base call would stop lookups by the
// base's name from finding the derived class.
void RegisterTransforms(LuaState& state) {
    // Local and world values are two views of the same transform, each with its own getter and
    // setter. World scale is the exception: lossyScale can be read but not set, so scripts change
    // size through localScale.
    Class<Transform>(state, "Transform")
        .Doc("Position, rotation and scale of a scene object, relative to its parent.")
        .Base<Component>()
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Doc("Position relative to the parent.")
        .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Doc("Rotation relative to the parent.")
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .Doc("Local rotation as Euler angles in degrees.")
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
        .Doc("Scale relative to the parent.")
        .Property("position", &Transform::position, &Transform::SetPosition)
        .Doc("Position in world space.")
        .Property("rotation", &Transform::rotation, &Transform::SetRotation)
        .Doc("Rotation in world space.")
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
        .Doc("World rotation as Euler angles in degrees.")
        .Property("lossyScale", &Transform::lossyScale)
        .Doc("World scale (product of the local scales along the chain).")
        .Property("parent", &Transform::parent)
        .Doc("The parent's transform, or nil for a root.")
        .Property("childCount", &Transform::childCount)
        .Doc("The number of children.")
        .Method("SetParent",
                [](Transform& t, Transform* parent, std::optional<bool> stays) {
                    // The default matches the one in SceneObject's SetParent; keep the two equal,
                    // so that a script gets the same move whether it goes through the object or
                    // its transform.
                    return t.SetParent(parent, stays.value_or(true));
                })
        .Doc("Moves the object under `parent`; false when refused.", "parent, worldPositionStays")
        .Method("GetChild", [](const Transform& t, int i) { return t.GetChild(i); })
        .Doc("The child transform at a 0-based index, or nil.", "index")
        .Method("Find", &Transform::Find)
        .Doc("The descendant transform at the relative path \"a/b/c\", or nil.", "path")
        .Method("TransformPoint", &Transform::TransformPoint)
        .Doc("A local point in world space.", "point")
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Doc("A world point in local space.", "point");

    // Gives scripts names for the first argument of SetSizeWithCurrentAnchors, which is registered
    // on RectTransform just below.
    Enum<engine::Axis>(state, "Axis")
        .Doc("Which axis a size refers to.")
        .Value("Horizontal", engine::Axis::Horizontal)
        .Value("Vertical", engine::Axis::Vertical);
    // With Transform as its base, a UI object's RectTransform is also found by
    // GetComponent("Transform"). The rect property has no setter: it results from anchors, pivot
    // and size, so scripts change those or call SetSizeWithCurrentAnchors.
    Class<RectTransform>(state, "RectTransform")
        .Doc("The transform of a UI object: anchors, pivot, anchored position and size.")
        .Base<Transform>()
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Doc("Lower left anchor, as a fraction of the parent's rectangle.")
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Doc("Upper right anchor, as a fraction of the parent's rectangle.")
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Doc("The point it rotates and scales about, as a fraction of its own rectangle.")
        .Property("anchoredPosition", &RectTransform::anchoredPosition,
                  &RectTransform::SetAnchoredPosition)
        .Doc("Position of the pivot relative to the anchors.")
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Doc("Size relative to the distance between the anchors.")
        .Property("rect", &RectTransform::rect)
        .Doc("The rectangle in local space: corner relative to the pivot, and the size.")
        .Method("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors)
        .Doc("Sets the size along one axis (Axis.Horizontal or Axis.Vertical).", "axis, size");
    using engine::RectOffset;
    // A plain value with four directly bound fields. Writing to a field changes the script's own
    // copy and nothing that the copy was read from.
    Class<RectOffset>(state, "RectOffset")
        .Doc("Four whole-number margins inside a rectangle (a copy: set it back after a change).")
        .Static(
            "new",
            [](int left, int right, int top, int bottom) {
                // The braces fill the margins by position, so the order here must stay that of the
                // struct. Arguments left out at the end come from the Defaults list:
                // RectOffset.new(4, 8) gives left 4, right 8, top 0 and bottom 0.
                return RectOffset{left, right, top, bottom};
            },
            Defaults(0, 0, 0, 0))
        .Doc("Margins of `left`, `right`, `top` and `bottom` units (0 when left out).",
             "left, right, top, bottom")
        .Field("left", &RectOffset::left)
        .Doc("Margin at the left edge.")
        .Field("right", &RectOffset::right)
        .Doc("Margin at the right edge.")
        .Field("top", &RectOffset::top)
        .Doc("Margin at the top edge.")
        .Field("bottom", &RectOffset::bottom)
        .Doc("Margin at the bottom edge.");
}

// Binds the clocks as properties of the class table itself, so scripts read Time.deltaTime without
// an instance.
void RegisterTime(LuaState& state) {
    using engine::Time;
    // Of these properties, only timeScale and targetFrameRate are given a setter; the others are
    // read-only facts of the frame loop.
    Class<Time>(state, "Time")
        .Doc("The engine's clocks, in seconds.")
        .StaticProperty("deltaTime", &Time::deltaTime)
        .Doc("Seconds of the current frame, scaled by the time scale.")
        .StaticProperty("unscaledDeltaTime", &Time::unscaledDeltaTime)
        .Doc("Seconds of the current frame, not scaled.")
        .StaticProperty("time", &Time::time)
        .Doc("Game seconds at the start of the current frame.")
        .StaticProperty("unscaledTime", &Time::unscaledTime)
        .Doc("Unscaled seconds at the start of the current frame.")
        .StaticProperty("realtimeSinceStartup", &Time::realtimeSinceStartup)
        .Doc("Real seconds since start-up (now, or the frame's in fixed-step mode).")
        .StaticProperty("timeScale", &Time::timeScale, &Time::SetTimeScale)
        .Doc("Factor between real and game time (1 by default; 0 pauses game time).")
        .StaticProperty("frameCount", &Time::frameCount)
        .Doc("Frames completed.")
        .StaticProperty("targetFrameRate", &Time::targetFrameRate, &Time::SetTargetFrameRate)
        .Doc(
            "Frames per second the loop aims at; -1 (the default), or any other value below 1, "
            "means the platform's default rate.");
}

// Keys in the order of engine::KeyCode.
constexpr const char* kKeyNames[] = {
    "None",      "Escape",     "Return", "Space",  "Backspace", "Tab",    "UpArrow", "DownArrow",
    "LeftArrow", "RightArrow", "Menu",   "Home",   "A",         "B",      "C",       "D",
    "E",         "F",          "G",      "H",      "I",         "J",      "K",       "L",
    "M",         "N",          "O",      "P",      "Q",         "R",      "S",       "T",
    "U",         "V",          "W",      "X",      "Y",         "Z",      "Alpha0",  "Alpha1",
    "Alpha2",    "Alpha3",     "Alpha4", "Alpha5", "Alpha6",    "Alpha7", "Alpha8",  "Alpha9",
};

// Backs the overloads of GetKeyDown, GetKeyUp and GetKey that take a key name. It relies on the
// engine's own parser and not on kKeyNames, so a new key has to be known in both places to work by
// name and as a KeyCode value.
engine::KeyCode KeyByName(std::string_view name) {
    const std::optional<engine::KeyCode> key = engine::ParseKeyCode(name);
    if (!key) {
        // A misspelt name raises an error here; passing it on as some default key would look to
        // the script like a key that is never pressed. The name is copied into a string because a
        // string view cannot be joined to a literal with +.
        throw std::invalid_argument("unknown key '" + std::string(name) + "'");
    }
    return *key;
}

// Registers the enums and the Touch value first, then Input, whose functions take or return them.
// GetKeyDown, GetKeyUp and GetKey are each registered twice under one name, once for a KeyCode and
// once for a string that goes through KeyByName. The string form has no Doc of its own, since the
// text on the first form covers both.
void RegisterInput(LuaState& state) {
    using engine::Input;
    using engine::KeyCode;
    // Held in a variable, not written as one chain, because the loop below adds the values one at
    // a time.
    Enum<KeyCode> keys(state, "KeyCode");
    keys.Doc("Keys the engine knows.");
    // The position in kKeyNames is the enum value: 0 registers "None", 1 "Escape", 12 "A" and 47
    // "Alpha9". A key inserted into the middle of KeyCode needs its name at the same place in the
    // table; otherwise every later name would stand for the wrong key.
    for (std::size_t i = 0; i < std::size(kKeyNames); ++i) {
        keys.Value(kKeyNames[i], static_cast<KeyCode>(i));
    }
    // Each name is paired with its enumerator by hand, so reordering TouchPhase does no harm here,
    // unlike the key table above.
    Enum<engine::TouchPhase>(state, "TouchPhase")
        .Doc("Where a touch is in its life.")
        .Value("Began", engine::TouchPhase::Began)
        .Value("Moved", engine::TouchPhase::Moved)
        .Value("Stationary", engine::TouchPhase::Stationary)
        .Value("Ended", engine::TouchPhase::Ended)
        .Value("Canceled", engine::TouchPhase::Canceled);
    // What GetTouch hands to scripts. Its phase compares with the TouchPhase values registered
    // just above.
    Class<engine::Touch>(state, "Touch")
        .Doc("One touch of this frame (screen pixels, origin at the lower left).")
        .Field("fingerId", &engine::Touch::fingerId)
        .Doc("The finger's id, the same while it stays down.")
        .Field("position", &engine::Touch::position)
        .Doc("Where the finger is.")
        .Field("deltaPosition", &engine::Touch::deltaPosition)
        .Doc("Movement since the previous frame.")
        .Field("phase", &engine::Touch::phase)
        .Doc("What the finger did in this frame (a TouchPhase value).")
        .Field("tapCount", &engine::Touch::tapCount)
        .Doc("Taps in quick succession.");
    // Keys are KeyCode values or key names ("Escape").
    Class<Input>(state, "Input")
        .Doc(
            "Keys, touches and pointer state of the current frame.\nKeys are KeyCode values or key "
            "names (\"Escape\").")
        .Static("GetKeyDown", &Input::GetKeyDown)
        .Doc("The key went down in this frame.", "key")
        .Static("GetKeyDown", [](std::string_view k) { return Input::GetKeyDown(KeyByName(k)); })
        .Static("GetKeyUp", &Input::GetKeyUp)
        .Doc("The key went up in this frame.", "key")
        .Static("GetKeyUp", [](std::string_view k) { return Input::GetKeyUp(KeyByName(k)); })
        .Static("GetKey", &Input::GetKey)
        .Doc("The key is held.", "key")
        .Static("GetKey", [](std::string_view k) { return Input::GetKey(KeyByName(k)); })
        .StaticProperty("touchCount", &Input::touchCount)
        .Doc(
            "Fingers on the screen in this frame: a held finger stays, Stationary, until it "
            "comes up.")
        .Static("GetTouch", &Input::GetTouch)
        .Doc("The touch at a 0-based index, in the order the fingers went down.", "index")
        .Static("GetMouseButtonDown", &Input::GetMouseButtonDown)
        .Doc("The button went down in this frame.", "button")
        .Static("GetMouseButtonUp", &Input::GetMouseButtonUp)
        .Doc("The button went up in this frame.", "button")
        .Static("GetMouseButton", &Input::GetMouseButton)
        .Doc("The button is held.", "button")
        .StaticProperty("mousePosition", &Input::mousePosition)
        .Doc("Where the pointer is (screen pixels, origin at the lower left).")
        .StaticProperty("multiTouchEnabled", &Input::multiTouchEnabled,
                        &Input::SetMultiTouchEnabled)
        .Doc("The multi-touch setting (off by default); the host only keeps it.");
}

// Registers the event that pointer handlers receive, after the button enum that its button field
// uses.
void RegisterPointerEvent(LuaState& state) {
    using engine::PointerEvent;
    Enum<engine::PointerButton>(state, "PointerButton")
        .Doc("Which mouse button or touch produced a pointer event.")
        .Value("Left", engine::PointerButton::Left)
        .Value("Right", engine::PointerButton::Right)
        .Value("Middle", engine::PointerButton::Middle);
    // Plain data is bound as fields, but pressed and current go through lambdas because the event
    // holds them without owning them. lock() yields the object while it still exists and null
    // afterwards, so an event kept by a script does not keep a scene object alive, and reading
    // either one after the object is gone gives nil.
    Class<PointerEvent>(state, "PointerEvent")
        .Doc(
            "One pointer event, as the pointer handlers receive it (screen pixels, origin at "
            "the lower left).")
        .Field("pointerId", &PointerEvent::pointerId)
        .Doc("Finger id for touches, -1 for the left mouse button.")
        .Field("button", &PointerEvent::button)
        .Doc("The button (a PointerButton value).")
        .Field("position", &PointerEvent::position)
        .Doc("Where the pointer is.")
        .Field("delta", &PointerEvent::delta)
        .Doc("Movement since the previous event of this pointer.")
        .Field("pressPosition", &PointerEvent::pressPosition)
        .Doc("Where the pointer went down.")
        .Field("clickCount", &PointerEvent::clickCount)
        .Doc("Number of clicks in a quick row (1 for a single click).")
        .Field("dragging", &PointerEvent::dragging)
        .Doc("True between the start and the end of a drag.")
        .Property("pressed", [](const PointerEvent& e) { return e.pressed.lock(); })
        .Doc("The scene object the pointer went down on, or nil.")
        .Property("current", [](const PointerEvent& e) { return e.current.lock(); })
        .Doc("The scene object under the pointer now, or nil.");
}

// Binds the settings store as functions of the class table. There is one getter and setter pair
// per value type, and a script picks the type by the function it calls.
void RegisterSettings(LuaState& state) {
    using engine::Settings;
    // The getters take their fallback from the Defaults list when a script passes only the key, so
    // GetInt("volume") gives 0 while "volume" is not set. The setters have no defaults: the value
    // must be passed.
    Class<Settings>(state, "Settings")
        .Doc("Persistent key-value settings; every write is saved atomically.")
        .Static("GetString", &Settings::GetString, Defaults(std::string_view()))
        .Doc("The value of `key`, or `fallback` when it is not set.", "key, fallback")
        .Static("SetString", &Settings::SetString)
        .Doc("Sets `key`.", "key, value")
        .Static("GetInt", &Settings::GetInt, Defaults(0))
        .Doc("The value of `key`, or `fallback` when it is not set.", "key, fallback")
        .Static("SetInt", &Settings::SetInt)
        .Doc("Sets `key`.", "key, value")
        .Static("GetFloat", &Settings::GetFloat, Defaults(0.0f))
        .Doc("The value of `key`, or `fallback` when it is not set.", "key, fallback")
        .Static("SetFloat", &Settings::SetFloat)
        .Doc("Sets `key`.", "key, value")
        .Static("HasKey", &Settings::HasKey)
        .Doc("True when `key` is set.", "key")
        .Static("DeleteKey", &Settings::DeleteKey)
        .Doc("Removes `key`.", "key")
        .Static("DeleteAll", &Settings::DeleteAll)
        .Doc("Removes every key.")
        .Static("Save", &Settings::Save)
        .Doc("Writes the file now (each write already does); false when it cannot be written.");
}

// Screen and application facts share the scripts' `Screen` and `Application` tables.
struct Screen {};

// Fills two script tables from one C++ class: Screen gets the display entries and Application the
// rest. The empty Screen struct exists because Class needs a separate C++ type for the second
// table; it holds no data.
void RegisterApplication(LuaState& state) {
    using engine::Application;
    // Width and height are lambdas that ask facts() at each read, so a script sees the current
    // size and not the one at registration. Scripts should read them again when needed instead of
    // keeping them from start-up.
    Class<Screen>(state, "Screen")
        .Doc("The screen: size in pixels and the sleep time-out in seconds.")
        .StaticProperty("width", [] { return Application::facts().screenWidth; })
        .Doc("Screen width in pixels.")
        .StaticProperty("height", [] { return Application::facts().screenHeight; })
        .Doc("Screen height in pixels.")
        .StaticProperty("sleepTimeout", &Application::sleepTimeout, &Application::SetSleepTimeout)
        .Doc("Seconds until the screen dims; -1 means never, -2 the system setting (default).");

    // Registered ahead of Application, whose platform property returns one of these values.
    Enum<engine::RuntimePlatform>(state, "RuntimePlatform")
        .Doc("The platform the app runs on.")
        .Value("Android", engine::RuntimePlatform::Android)
        .Value("IOS", engine::RuntimePlatform::IOS)
        .Value("Desktop", engine::RuntimePlatform::Desktop);
    // The names for what Application.internetReachability returns. That property asks facts() at
    // every read, so two reads can give different values.
    Enum<engine::NetworkReachability>(state, "NetworkReachability")
        .Doc("How the internet can be reached.")
        .Value("NotReachable", engine::NetworkReachability::NotReachable)
        .Value("ViaCarrier", engine::NetworkReachability::ViaCarrier)
        .Value("ViaLocalAreaNetwork", engine::NetworkReachability::ViaLocalAreaNetwork);
    // The order is that of engine::SystemLanguage, since the loop below turns a position into the
    // enum value: 0 is "Unknown", 1 "English", 7 "Korean" and 19 "Polish". A language added to the
    // enum needs its name at the same position here.
    constexpr const char* kLanguages[] = {"Unknown",
                                          "English",
                                          "Chinese",
                                          "ChineseSimplified",
                                          "ChineseTraditional",
                                          "Indonesian",
                                          "Japanese",
                                          "Korean",
                                          "Spanish",
                                          "French",
                                          "German",
                                          "Italian",
                                          "Portuguese",
                                          "Russian",
                                          "Arabic",
                                          "Thai",
                                          "Vietnamese",
                                          "Turkish",
                                          "Dutch",
                                          "Polish"};
    Enum<engine::SystemLanguage> languages(state, "SystemLanguage");
    languages.Doc("The device's system language.");
    for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
        // The cast is not checked against the enum, so the table must not hold more names than
        // SystemLanguage has values.
        languages.Value(kLanguages[i], static_cast<engine::SystemLanguage>(i));
    }

    // The device facts are read-only for scripts and are fetched through facts() at each read. Of
    // the properties here, only runInBackground has a setter, and it goes to Application directly.
    Class<Application>(state, "Application")
        .Doc("Facts of the device and the installed app, and quitting.")
        .StaticProperty("platform", [] { return Application::facts().platform; })
        .Doc("The platform the app runs on (a RuntimePlatform value).")
        .StaticProperty("version", [] { return Application::facts().version; })
        .Doc("The installed app's version (the store version).")
        .StaticProperty("persistentDataPath",
                        [] { return Application::facts().persistentDataPath; })
        .Doc("Writable per-app directory, without a trailing '/'.")
        .StaticProperty("dataPath", [] { return Application::facts().dataPath; })
        .Doc("The installed app: a directory, or on Android the package archive's path.")
        .StaticProperty("deviceModel", [] { return Application::facts().deviceModel; })
        .Doc("The device's model name.")
        .StaticProperty("deviceUniqueIdentifier",
                        [] { return Application::facts().deviceUniqueIdentifier; })
        .Doc("The device's unique identifier.")
        .StaticProperty("systemLanguage", [] { return Application::facts().systemLanguage; })
        .Doc("The system's language (a SystemLanguage value).")
        .StaticProperty("internetReachability", [] { return Application::facts().reachability; })
        .Doc("How the device reaches the internet now (a NetworkReachability value).")
        .StaticProperty("runInBackground", &Application::runInBackground,
                        &Application::SetRunInBackground)
        .Doc("The run-in-background setting (off by default); the host only keeps it.")
        .Static(
            "Quit",
            [](int status) {
                // Checked here because a system that keeps only the low 8 bits of the status would
                // alter other values: 256 would arrive as 0 and look like success, and -1 would
                // arrive as 255. Both limits themselves, 0 and 255, are accepted.
                if (status < 0 || status > kMaxExitStatus) {
                    // Thrown before Application::Quit is reached, so a bad status neither asks for
                    // an exit nor replaces the status of an earlier request.
                    throw std::invalid_argument("the exit status must be 0 to 255, not " +
                                                std::to_string(status));
                }
                // A call without an argument arrives here with 0, taken from the Defaults list
                // below.
                Application::Quit(status);
            },
            Defaults(0))
        .Doc(
            "Asks the app to quit; the runner ends the run after this frame through the quit "
            "path and exits with `status` (0 to 255; default 0). A later call replaces the "
            "status.",
            "status")
        .Static("OpenURL", &Application::OpenURL)
        .Doc("Opens a URL in the system browser.", "url");
}

}  // namespace

// The one function of this code visible outside; the helpers above sit in an unnamed namespace. A
// new group of engine classes gets its own Register function and a call here.
void RegisterEngineBindings(LuaState& state) {
    // Needs a name so that it lives to the end of the function and spans all the registrations
    // below; an unnamed temporary would be gone at the end of this line.
    const DocGroup group(state, "engine");
    // Runs first because it registers Component, the base that RegisterTransforms refers to. Keep
    // this call ahead of the ones whose classes derive from it.
    RegisterSceneObject(state);
    RegisterTransforms(state);
    RegisterTime(state);
    RegisterInput(state);
    RegisterPointerEvent(state);
    RegisterSettings(state);
    RegisterApplication(state);
    // Runs last, when the engine classes above are all registered, and still within the "engine"
    // documentation group.
    detail::RegisterSceneBindings(state);
}

}  // namespace vantrel::lua
