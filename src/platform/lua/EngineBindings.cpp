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
    for (const ClassInfo* cls = detail::FindType(typeid(c)); cls != nullptr; cls = cls->base) {
        if (cls->name != nullptr && name == cls->name) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<Component> FindComponent(const SceneObject& o, std::string_view name) {
    for (const auto& c : o.components()) {
        if (!c->destroyed() && IsKind(*c, name)) {
            return c;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Component>> FindComponents(const SceneObject& o,
                                                       std::optional<std::string_view> name) {
    std::vector<std::shared_ptr<Component>> out;
    for (const auto& c : o.components()) {
        if (!c->destroyed() && (!name || IsKind(*c, *name))) {
            out.push_back(c);
        }
    }
    return out;
}

void RegisterSceneObject(LuaState& state) {
    Class<SceneObject>(state, "SceneObject")
        .Doc(
            "A node of the scene tree: name, own active flag, transform, children and "
            "components.\nDestroyed objects fail `vantrel.isNull(obj)`; using their members raises "
            "an error.")
        .Static("Create",
                [](const std::optional<std::string>& name, SceneObject* parent) {
                    return SceneObject::Create(name.value_or("New Object"), parent);
                })
        .Doc("A new active object (parent nil: at the root).", "name, parent")
        .Static("CreateUI",
                [](const std::optional<std::string>& name, SceneObject* parent) {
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
        .Property("activeSelf", &SceneObject::activeSelf)
        .Property("activeInHierarchy", &SceneObject::ActiveInHierarchy)
        .Doc("Active itself and every ancestor active.")
        .Property("instanceId", &SceneObject::instanceId)
        .Property("layer", &SceneObject::layer, &SceneObject::SetLayer)
        .Property("transform", [](const SceneObject& o) { return &o.transform(); })
        .Property("rectTransform", &SceneObject::rectTransform)
        .Doc("The rect transform of a UI object, else nil.")
        .Property("parent", &SceneObject::parent)
        .Property("childCount", &SceneObject::childCount)
        .Method("SetActive", &SceneObject::SetActive)
        .Doc("Sets the own active flag.", "active")
        .Method("SetParent",
                [](SceneObject& o, SceneObject* parent, std::optional<bool> stays) {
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
        .Method("SetSiblingIndex", &SceneObject::SetSiblingIndex)
        .Doc("Moves the object to a 0-based position among its siblings.", "index")
        .Method("SetAsFirstSibling", &SceneObject::SetAsFirstSibling)
        .Method("SetAsLastSibling", &SceneObject::SetAsLastSibling);

    Class<Component>(state, "Component")
        .Doc("Behaviour attached to a scene object.")
        .Property("sceneObject", &Component::sceneObjectPtr)
        .Property("transform", [](const Component& c) { return &c.transform(); })
        .Property("enabled", &Component::enabled, &Component::SetEnabled)
        .Property("isActiveAndEnabled", &Component::isActiveAndEnabled)
        .Doc("Enabled and its object active in the hierarchy.")
        .Property("instanceId", &Component::instanceId)
        .Method("GetComponent",
                [](const Component& c, std::string_view name) {
                    return FindComponent(c.sceneObject(), name);
                })
        .Doc("The first component of its object whose script class is `className`, or nil.",
             "className")
        .Method("Destroy", &Component::Destroy)
        .Doc("Removes the component from its object now.");
}

void RegisterTransforms(LuaState& state) {
    Class<Transform>(state, "Transform")
        .Doc("Position, rotation and scale of a scene object, relative to its parent.")
        .Base<Component>()
        .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
        .Property("position", &Transform::position, &Transform::SetPosition)
        .Property("rotation", &Transform::rotation, &Transform::SetRotation)
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
        .Property("lossyScale", &Transform::lossyScale)
        .Property("parent", &Transform::parent)
        .Property("childCount", &Transform::childCount)
        .Method("SetParent",
                [](Transform& t, Transform* parent, std::optional<bool> stays) {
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

    Enum<engine::Axis>(state, "Axis")
        .Value("Horizontal", engine::Axis::Horizontal)
        .Value("Vertical", engine::Axis::Vertical);
    Class<RectTransform>(state, "RectTransform")
        .Doc("The transform of a UI object: anchors, pivot, anchored position and size.")
        .Base<Transform>()
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::anchoredPosition,
                  &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("rect", &RectTransform::rect)
        .Method("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors)
        .Doc("Sets the size along one axis (Axis.Horizontal or Axis.Vertical).", "axis, size");
    using engine::RectOffset;
    Class<RectOffset>(state, "RectOffset")
        .Doc("Four whole-number margins inside a rectangle (a copy: set it back after a change).")
        .Static(
            "new",
            [](int left, int right, int top, int bottom) {
                return RectOffset{left, right, top, bottom};
            },
            Defaults(0, 0, 0, 0))
        .Doc("Margins of `left`, `right`, `top` and `bottom` units (0 when left out).",
             "left, right, top, bottom")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void RegisterTime(LuaState& state) {
    using engine::Time;
    Class<Time>(state, "Time")
        .Doc("The engine's clocks, in seconds.")
        .StaticProperty("deltaTime", &Time::deltaTime)
        .StaticProperty("unscaledDeltaTime", &Time::unscaledDeltaTime)
        .StaticProperty("time", &Time::time)
        .StaticProperty("unscaledTime", &Time::unscaledTime)
        .StaticProperty("realtimeSinceStartup", &Time::realtimeSinceStartup)
        .StaticProperty("timeScale", &Time::timeScale, &Time::SetTimeScale)
        .StaticProperty("frameCount", &Time::frameCount)
        .StaticProperty("targetFrameRate", &Time::targetFrameRate, &Time::SetTargetFrameRate);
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

engine::KeyCode KeyByName(std::string_view name) {
    const std::optional<engine::KeyCode> key = engine::ParseKeyCode(name);
    if (!key) {
        throw std::invalid_argument("unknown key '" + std::string(name) + "'");
    }
    return *key;
}

void RegisterInput(LuaState& state) {
    using engine::Input;
    using engine::KeyCode;
    Enum<KeyCode> keys(state, "KeyCode");
    for (std::size_t i = 0; i < std::size(kKeyNames); ++i) {
        keys.Value(kKeyNames[i], static_cast<KeyCode>(i));
    }
    Enum<engine::TouchPhase>(state, "TouchPhase")
        .Value("Began", engine::TouchPhase::Began)
        .Value("Moved", engine::TouchPhase::Moved)
        .Value("Stationary", engine::TouchPhase::Stationary)
        .Value("Ended", engine::TouchPhase::Ended)
        .Value("Canceled", engine::TouchPhase::Canceled);
    Class<engine::Touch>(state, "Touch")
        .Doc("One touch of this frame (screen pixels, origin at the lower left).")
        .Field("fingerId", &engine::Touch::fingerId)
        .Field("position", &engine::Touch::position)
        .Field("deltaPosition", &engine::Touch::deltaPosition)
        .Field("phase", &engine::Touch::phase)
        .Field("tapCount", &engine::Touch::tapCount);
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
        .Static("GetTouch", &Input::GetTouch)
        .Doc("The touch at a 0-based index.", "index")
        .Static("GetMouseButtonDown", &Input::GetMouseButtonDown)
        .Doc("The button went down in this frame.", "button")
        .Static("GetMouseButtonUp", &Input::GetMouseButtonUp)
        .Doc("The button went up in this frame.", "button")
        .Static("GetMouseButton", &Input::GetMouseButton)
        .Doc("The button is held.", "button")
        .StaticProperty("mousePosition", &Input::mousePosition)
        .StaticProperty("multiTouchEnabled", &Input::multiTouchEnabled,
                        &Input::SetMultiTouchEnabled);
}

void RegisterPointerEvent(LuaState& state) {
    using engine::PointerEvent;
    Enum<engine::PointerButton>(state, "PointerButton")
        .Value("Left", engine::PointerButton::Left)
        .Value("Right", engine::PointerButton::Right)
        .Value("Middle", engine::PointerButton::Middle);
    Class<PointerEvent>(state, "PointerEvent")
        .Doc(
            "One pointer event, as the pointer handlers receive it (screen pixels, origin at "
            "the lower left).")
        .Field("pointerId", &PointerEvent::pointerId)
        .Doc("Finger id for touches, -1 for the left mouse button.")
        .Field("button", &PointerEvent::button)
        .Field("position", &PointerEvent::position)
        .Field("delta", &PointerEvent::delta)
        .Doc("Movement since the previous event of this pointer.")
        .Field("pressPosition", &PointerEvent::pressPosition)
        .Field("clickCount", &PointerEvent::clickCount)
        .Field("dragging", &PointerEvent::dragging)
        .Property("pressed", [](const PointerEvent& e) { return e.pressed.lock(); })
        .Doc("The scene object the pointer went down on, or nil.")
        .Property("current", [](const PointerEvent& e) { return e.current.lock(); })
        .Doc("The scene object under the pointer now, or nil.");
}

void RegisterSettings(LuaState& state) {
    using engine::Settings;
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
        .Static("Save", &Settings::Save);
}

// Screen and application facts share the scripts' `Screen` and `Application` tables.
struct Screen {};

void RegisterApplication(LuaState& state) {
    using engine::Application;
    Class<Screen>(state, "Screen")
        .Doc("The screen: size in pixels and the sleep time-out in seconds.")
        .StaticProperty("width", [] { return Application::facts().screenWidth; })
        .StaticProperty("height", [] { return Application::facts().screenHeight; })
        .StaticProperty("sleepTimeout", &Application::sleepTimeout, &Application::SetSleepTimeout);

    Enum<engine::RuntimePlatform>(state, "RuntimePlatform")
        .Value("Android", engine::RuntimePlatform::Android)
        .Value("IOS", engine::RuntimePlatform::IOS)
        .Value("Desktop", engine::RuntimePlatform::Desktop);
    Enum<engine::NetworkReachability>(state, "NetworkReachability")
        .Value("NotReachable", engine::NetworkReachability::NotReachable)
        .Value("ViaCarrier", engine::NetworkReachability::ViaCarrier)
        .Value("ViaLocalAreaNetwork", engine::NetworkReachability::ViaLocalAreaNetwork);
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
    for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
        languages.Value(kLanguages[i], static_cast<engine::SystemLanguage>(i));
    }

    Class<Application>(state, "Application")
        .Doc("Facts of the device and the installed app, and quitting.")
        .StaticProperty("platform", [] { return Application::facts().platform; })
        .StaticProperty("version", [] { return Application::facts().version; })
        .StaticProperty("persistentDataPath",
                        [] { return Application::facts().persistentDataPath; })
        .StaticProperty("dataPath", [] { return Application::facts().dataPath; })
        .StaticProperty("deviceModel", [] { return Application::facts().deviceModel; })
        .StaticProperty("deviceUniqueIdentifier",
                        [] { return Application::facts().deviceUniqueIdentifier; })
        .StaticProperty("systemLanguage", [] { return Application::facts().systemLanguage; })
        .StaticProperty("internetReachability", [] { return Application::facts().reachability; })
        .StaticProperty("runInBackground", &Application::runInBackground,
                        &Application::SetRunInBackground)
        .Static(
            "Quit",
            [](int status) {
                if (status < 0 || status > kMaxExitStatus) {
                    throw std::invalid_argument("the exit status must be 0 to 255, not " +
                                                std::to_string(status));
                }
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

void RegisterEngineBindings(LuaState& state) {
    const DocGroup group(state, "engine");
    RegisterSceneObject(state);
    RegisterTransforms(state);
    RegisterTime(state);
    RegisterInput(state);
    RegisterPointerEvent(state);
    RegisterSettings(state);
    RegisterApplication(state);
    detail::RegisterSceneBindings(state);
}

}  // namespace vantrel::lua
