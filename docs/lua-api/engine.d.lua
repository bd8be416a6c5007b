---@meta
-- engine.d.lua is generated from the host's registration; do not edit.

---A node of the scene tree: name, own active flag, transform, children and components.
---Destroyed objects fail `vantrel.isNull(obj)`; using their members raises an error.
---@class SceneObject
---@field name string
---@field activeSelf boolean (read-only)
---@field activeInHierarchy boolean Active itself and every ancestor active. (read-only)
---@field instanceId integer (read-only)
---@field layer integer
---@field transform Transform? (read-only)
---@field rectTransform RectTransform? The rect transform of a UI object, else nil. (read-only)
---@field parent SceneObject? (read-only)
---@field childCount integer (read-only)
SceneObject = {}

---A new active object (parent nil: at the root).
---@param name? string
---@param parent? SceneObject
---@return SceneObject?
function SceneObject.Create(name, parent) end

---A new active UI object, whose transform is a RectTransform.
---@param name? string
---@param parent? SceneObject
---@return SceneObject?
function SceneObject.CreateUI(name, parent) end

---The first active object with this name, or a path from a root ("Canvas/Panel").
---@param name string
---@return SceneObject?
function SceneObject.Find(name) end

---Like Find, inactive objects included.
---@param name string
---@return SceneObject?
function SceneObject.FindIncludingInactive(name) end

---Sets the own active flag.
---@param active boolean
function SceneObject:SetActive(active) end

---Moves the object under `parent` (nil: the root) as its last child; false when refused.
---@param parent? SceneObject
---@param worldPositionStays? boolean
---@return boolean
function SceneObject:SetParent(parent, worldPositionStays) end

---The child at a 0-based index, or nil.
---@param index integer
---@return SceneObject?
function SceneObject:GetChild(index) end

---The children in order.
---@return SceneObject[]
function SceneObject:GetChildren() end

---The descendant at the relative path "a/b/c" (inactive ones included), or nil.
---@param path string
---@return SceneObject?
function SceneObject:Find(path) end

---A copy of the subtree with its cloneable components, named with "(Clone)".
---@param parent? SceneObject
---@return SceneObject?
function SceneObject:Clone(parent) end

---Destroys the object and its subtree now.
function SceneObject:Destroy() end

---Keeps the object's root alive across scene changes.
function SceneObject:DontDestroyOnLoad() end

---The first component whose script class (or a base of it) is `className`, or nil.
---@param className string
---@return Component?
function SceneObject:GetComponent(className) end

---Every component, or those of `className`, in order (the transform first).
---@param className? string
---@return Component[]
function SceneObject:GetComponents(className) end

---@return integer
function SceneObject:GetSiblingIndex() end

---Moves the object to a 0-based position among its siblings.
---@param index integer
function SceneObject:SetSiblingIndex(index) end

function SceneObject:SetAsFirstSibling() end

function SceneObject:SetAsLastSibling() end

---Behaviour attached to a scene object.
---@class Component
---@field sceneObject SceneObject? (read-only)
---@field transform Transform? (read-only)
---@field enabled boolean
---@field isActiveAndEnabled boolean Enabled and its object active in the hierarchy. (read-only)
---@field instanceId integer (read-only)
Component = {}

---The first component of its object whose script class is `className`, or nil.
---@param className string
---@return Component?
function Component:GetComponent(className) end

---Removes the component from its object now.
function Component:Destroy() end

---Position, rotation and scale of a scene object, relative to its parent.
---@class Transform : Component
---@field localPosition Vector3
---@field localRotation Quaternion
---@field localEulerAngles Vector3
---@field localScale Vector3
---@field position Vector3
---@field rotation Quaternion
---@field eulerAngles Vector3
---@field lossyScale Vector3 (read-only)
---@field parent Transform? (read-only)
---@field childCount integer (read-only)
Transform = {}

---Moves the object under `parent`; false when refused.
---@param parent? Transform
---@param worldPositionStays? boolean
---@return boolean
function Transform:SetParent(parent, worldPositionStays) end

---The child transform at a 0-based index, or nil.
---@param index integer
---@return Transform?
function Transform:GetChild(index) end

---The descendant transform at the relative path "a/b/c", or nil.
---@param path string
---@return Transform?
function Transform:Find(path) end

---A local point in world space.
---@param point Vector3
---@return Vector3
function Transform:TransformPoint(point) end

---A world point in local space.
---@param point Vector3
---@return Vector3
function Transform:InverseTransformPoint(point) end

---@enum Axis
Axis = {
    Horizontal = 0,
    Vertical = 1,
}

---The transform of a UI object: anchors, pivot, anchored position and size.
---@class RectTransform : Transform
---@field anchorMin Vector2
---@field anchorMax Vector2
---@field pivot Vector2
---@field anchoredPosition Vector2
---@field sizeDelta Vector2
---@field rect Rect (read-only)
RectTransform = {}

---Sets the size along one axis (Axis.Horizontal or Axis.Vertical).
---@param axis Axis
---@param size number
function RectTransform:SetSizeWithCurrentAnchors(axis, size) end

---Four whole-number margins inside a rectangle (a copy: set it back after a change).
---@class RectOffset
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer
RectOffset = {}

---Margins of `left`, `right`, `top` and `bottom` units (0 when left out).
---@param left? integer
---@param right? integer
---@param top? integer
---@param bottom? integer
---@return RectOffset
function RectOffset.new(left, right, top, bottom) end

---The engine's clocks, in seconds.
---@class Time
---@field deltaTime number (static, read-only)
---@field unscaledDeltaTime number (static, read-only)
---@field time number (static, read-only)
---@field unscaledTime number (static, read-only)
---@field realtimeSinceStartup number (static, read-only)
---@field timeScale number (static)
---@field frameCount integer (static, read-only)
---@field targetFrameRate integer (static)
Time = {}

---@enum KeyCode
KeyCode = {
    None = 0,
    Escape = 1,
    Return = 2,
    Space = 3,
    Backspace = 4,
    Tab = 5,
    UpArrow = 6,
    DownArrow = 7,
    LeftArrow = 8,
    RightArrow = 9,
    Menu = 10,
    Home = 11,
    A = 12,
    B = 13,
    C = 14,
    D = 15,
    E = 16,
    F = 17,
    G = 18,
    H = 19,
    I = 20,
    J = 21,
    K = 22,
    L = 23,
    M = 24,
    N = 25,
    O = 26,
    P = 27,
    Q = 28,
    R = 29,
    S = 30,
    T = 31,
    U = 32,
    V = 33,
    W = 34,
    X = 35,
    Y = 36,
    Z = 37,
    Alpha0 = 38,
    Alpha1 = 39,
    Alpha2 = 40,
    Alpha3 = 41,
    Alpha4 = 42,
    Alpha5 = 43,
    Alpha6 = 44,
    Alpha7 = 45,
    Alpha8 = 46,
    Alpha9 = 47,
}

---@enum TouchPhase
TouchPhase = {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4,
}

---One touch of this frame (screen pixels, origin at the lower left).
---@class Touch
---@field fingerId integer
---@field position Vector2
---@field deltaPosition Vector2
---@field phase TouchPhase
---@field tapCount integer
Touch = {}

---Keys, touches and pointer state of the current frame.
---Keys are KeyCode values or key names ("Escape").
---@class Input
---@field touchCount integer (static, read-only)
---@field mousePosition Vector2 (static, read-only)
---@field multiTouchEnabled boolean (static)
Input = {}

---The key went down in this frame.
---@param key KeyCode
---@return boolean
---@overload fun(key: string): boolean
function Input.GetKeyDown(key) end

---The key went up in this frame.
---@param key KeyCode
---@return boolean
---@overload fun(key: string): boolean
function Input.GetKeyUp(key) end

---The key is held.
---@param key KeyCode
---@return boolean
---@overload fun(key: string): boolean
function Input.GetKey(key) end

---The touch at a 0-based index.
---@param index integer
---@return Touch
function Input.GetTouch(index) end

---The button went down in this frame.
---@param button integer
---@return boolean
function Input.GetMouseButtonDown(button) end

---The button went up in this frame.
---@param button integer
---@return boolean
function Input.GetMouseButtonUp(button) end

---The button is held.
---@param button integer
---@return boolean
function Input.GetMouseButton(button) end

---@enum PointerButton
PointerButton = {
    Left = 0,
    Right = 1,
    Middle = 2,
}

---One pointer event, as the pointer handlers receive it (screen pixels, origin at the lower left).
---@class PointerEvent
---@field pointerId integer Finger id for touches, -1 for the left mouse button.
---@field button PointerButton
---@field position Vector2
---@field delta Vector2 Movement since the previous event of this pointer.
---@field pressPosition Vector2
---@field clickCount integer
---@field dragging boolean
---@field pressed SceneObject? The scene object the pointer went down on, or nil. (read-only)
---@field current SceneObject? The scene object under the pointer now, or nil. (read-only)
PointerEvent = {}

---Persistent key-value settings; every write is saved atomically.
---@class Settings
Settings = {}

---The value of `key`, or `fallback` when it is not set.
---@param key string
---@param fallback? string
---@return string
function Settings.GetString(key, fallback) end

---Sets `key`.
---@param key string
---@param value string
function Settings.SetString(key, value) end

---The value of `key`, or `fallback` when it is not set.
---@param key string
---@param fallback? integer
---@return integer
function Settings.GetInt(key, fallback) end

---Sets `key`.
---@param key string
---@param value integer
function Settings.SetInt(key, value) end

---The value of `key`, or `fallback` when it is not set.
---@param key string
---@param fallback? number
---@return number
function Settings.GetFloat(key, fallback) end

---Sets `key`.
---@param key string
---@param value number
function Settings.SetFloat(key, value) end

---True when `key` is set.
---@param key string
---@return boolean
function Settings.HasKey(key) end

---Removes `key`.
---@param key string
function Settings.DeleteKey(key) end

function Settings.DeleteAll() end

---@return boolean
function Settings.Save() end

---The screen: size in pixels and the sleep time-out in seconds.
---@class Screen
---@field width integer (static, read-only)
---@field height integer (static, read-only)
---@field sleepTimeout integer (static)
Screen = {}

---@enum RuntimePlatform
RuntimePlatform = {
    Android = 0,
    IOS = 1,
    Desktop = 2,
}

---@enum NetworkReachability
NetworkReachability = {
    NotReachable = 0,
    ViaCarrier = 1,
    ViaLocalAreaNetwork = 2,
}

---@enum SystemLanguage
SystemLanguage = {
    Unknown = 0,
    English = 1,
    Chinese = 2,
    ChineseSimplified = 3,
    ChineseTraditional = 4,
    Indonesian = 5,
    Japanese = 6,
    Korean = 7,
    Spanish = 8,
    French = 9,
    German = 10,
    Italian = 11,
    Portuguese = 12,
    Russian = 13,
    Arabic = 14,
    Thai = 15,
    Vietnamese = 16,
    Turkish = 17,
    Dutch = 18,
    Polish = 19,
}

---Facts of the device and the installed app, and quitting.
---@class Application
---@field platform RuntimePlatform (static, read-only)
---@field version string (static, read-only)
---@field persistentDataPath string (static, read-only)
---@field dataPath string (static, read-only)
---@field deviceModel string (static, read-only)
---@field deviceUniqueIdentifier string (static, read-only)
---@field systemLanguage SystemLanguage (static, read-only)
---@field internetReachability NetworkReachability (static, read-only)
---@field runInBackground boolean (static)
Application = {}

---Asks the app to quit; the runner ends the run after this frame through the quit path and exits with `status` (0 to 255; default 0). A later call replaces the status.
---@param status? integer
function Application.Quit(status) end

---Opens a URL in the system browser.
---@param url string
function Application.OpenURL(url) end

---A half line: an origin and a direction.
---@class Ray
---@field origin Vector3
---@field direction Vector3
Ray = {}

---A ray from `origin` along `direction`.
---@param origin Vector3
---@param direction Vector3
---@return Ray
function Ray.new(origin, direction) end

---The point `distance` along the normalised direction.
---@param distance number
---@return Vector3
function Ray:GetPoint(distance) end

---An image in memory: RGBA texels, row 0 at the bottom.
---@class Texture2D
---@field width integer (read-only)
---@field height integer (read-only)
---@field name string
Texture2D = {}

---The texel at (x, y) as a colour; coordinates outside clamp to the edge.
---@param x integer
---@param y integer
---@return Color
function Texture2D:GetPixel(x, y) end

---The image as PNG bytes.
---@return string
function Texture2D:EncodeToPNG() end

---An image a camera draws into instead of the screen.
---@class RenderTexture
---@field width integer (read-only)
---@field height integer (read-only)
---@field active RenderTexture? The target that pixel reads use, or nil for the screen. (static)
RenderTexture = {}

---A target of `width` × `height` 32-bit ARGB pixels; each side 1..8192.
---@param width integer
---@param height integer
---@param depth? integer
---@return RenderTexture
function RenderTexture.new(width, height, depth) end

---What a renderer draws with: a shader and its textures, colours and keywords.
---@class Material
---@field name string
---@field shaderName string (read-only)
Material = {}

---A material of the shader called `shader`.
---@param shader string
---@return Material
function Material.new(shader) end

---The colour property `name` (white when unset).
---@param name string
---@return Color
function Material:GetColor(name) end

---Sets the colour property `name`.
---@param name string
---@param color Color
function Material:SetColor(name, color) end

---A view of the scene in perspective or orthographic projection.
---@class Camera : Component
---@field main Camera? The first live camera, or nil. (static, read-only)
---@field fieldOfView number
---@field nearClipPlane number
---@field farClipPlane number
---@field orthographic boolean
---@field orthographicSize number
---@field rect Rect The part of the screen or target drawn into, as fractions 0..1.
---@field clearFlags integer 1 sky box, 2 solid colour, 3 depth only, 4 nothing.
---@field backgroundColor Color
---@field targetTexture RenderTexture? The render target drawn into instead of the screen, or nil.
---@field pixelRect Rect (read-only)
---@field pixelWidth integer (read-only)
---@field pixelHeight integer (read-only)
---@field aspect number (read-only)
Camera = {}

---The ray from the near plane through a screen point in pixels.
---@param position Vector3
---@return Ray
function Camera:ScreenPointToRay(position) end

---A world point in screen pixels; z is its distance in front of the camera.
---@param position Vector3
---@return Vector3
function Camera:WorldToScreenPoint(position) end

---The world point at pixel (x, y) and distance z in front of the camera.
---@param position Vector3
---@return Vector3
function Camera:ScreenToWorldPoint(position) end

---Renders into the target texture now.
function Camera:Render() end

---A colour gradient over 0..1 (white and opaque until keys are set).
---@class Gradient
Gradient = {}

---@return Gradient
function Gradient.new() end

---Replaces the keys: `colors` at the places `colorTimes`, `alphas` at `alphaTimes` (places 0..1; the colours' alpha is not used).
---@param colors Color[]
---@param colorTimes number[]
---@param alphas number[]
---@param alphaTimes number[]
function Gradient:SetKeys(colors, colorTimes, alphas, alphaTimes) end

---The colour at place `t` (clamped to 0..1).
---@param t number
---@return Color
function Gradient:Evaluate(t) end

---The shape of a scene object that ray casts hit.
---@class Collider : Component
---@field isTrigger boolean
---@field attachedRigidbody Rigidbody? The rigid body on this object or the nearest parent that has one, or nil. (read-only)
Collider = {}

---Marks an object as a physics body.
---@class Rigidbody : Component
---@field mass number
---@field isKinematic boolean
---@field useGravity boolean
Rigidbody = {}

---A flat outline in its object's local space (not hit by 3D ray casts).
---@class PolygonCollider : Component
---@field points Vector2[] The outline's points, closed from the last back to the first.
PolygonCollider = {}

---A running or finished web request; it advances once per frame.
---@class WebRequest
---@field url string (read-only)
---@field method string (read-only)
---@field isDone boolean (read-only)
---@field progress number (read-only)
---@field error string The error text, "" on success. (read-only)
---@field responseCode integer (read-only)
---@field text string (read-only)
---@field bytes string (read-only)
WebRequest = {}

---A response header by case-insensitive name, or "".
---@param name string
---@return string
function WebRequest:GetResponseHeader(name) end

---Cancels a running request and frees its data.
function WebRequest:Dispose() end
