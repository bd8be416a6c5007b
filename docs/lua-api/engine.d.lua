---@meta
-- engine.d.lua is generated from the host's registration; do not edit.

---A node of the scene tree: name, own active flag, transform, children and components.
---Destroyed objects fail `vantrel.isNull(obj)`; using their members raises an error.
---@class SceneObject
---@field name string The object's name.
---@field activeSelf boolean The object's own active flag (see SetActive). (read-only)
---@field activeInHierarchy boolean Active itself and every ancestor active. (read-only)
---@field instanceId integer A process-unique id, never reused. (read-only)
---@field layer integer A layer number 0..31 (0 by default), copied by Clone.
---@field transform Transform? The object's transform. (read-only)
---@field rectTransform RectTransform? The rect transform of a UI object, else nil. (read-only)
---@field parent SceneObject? The parent object, or nil for a root. (read-only)
---@field childCount integer The number of children. (read-only)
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
---@generic T : Component
---@param className `T`
---@return T?
function SceneObject:GetComponent(className) end

---Every component, or those of `className`, in order (the transform first).
---@param className? string
---@return Component[]
function SceneObject:GetComponents(className) end

---The 0-based position among its siblings (roots: among the roots).
---@return integer
function SceneObject:GetSiblingIndex() end

---Moves the object to a 0-based position among its siblings.
---@param index integer
function SceneObject:SetSiblingIndex(index) end

---Moves the object to the first position among its siblings.
function SceneObject:SetAsFirstSibling() end

---Moves the object to the last position among its siblings.
function SceneObject:SetAsLastSibling() end

---Adds a new component of a registered type ("Image", "Button", "Camera", "BoxCollider", ...); UI components go on UI objects only.
---@generic T : Component
---@param typeName `T`
---@return T?
function SceneObject:AddComponent(typeName) end

---Behaviour attached to a scene object.
---@class Component
---@field sceneObject SceneObject? The object this component is attached to, or nil once it no longer exists. (read-only)
---@field transform Transform? The transform of its object. (read-only)
---@field enabled boolean Enabled; disabling stops the component's routines.
---@field isActiveAndEnabled boolean Enabled and its object active in the hierarchy. (read-only)
---@field instanceId integer A process-unique id, never reused. (read-only)
Component = {}

---The first component of its object whose script class is `className`, or nil.
---@generic T : Component
---@param className `T`
---@return T?
function Component:GetComponent(className) end

---Removes the component from its object now.
function Component:Destroy() end

---Position, rotation and scale of a scene object, relative to its parent.
---@class Transform : Component
---@field localPosition Vector3 Position relative to the parent.
---@field localRotation Quaternion Rotation relative to the parent.
---@field localEulerAngles Vector3 Local rotation as Euler angles in degrees.
---@field localScale Vector3 Scale relative to the parent.
---@field position Vector3 Position in world space.
---@field rotation Quaternion Rotation in world space.
---@field eulerAngles Vector3 World rotation as Euler angles in degrees.
---@field lossyScale Vector3 World scale (product of the local scales along the chain). (read-only)
---@field parent Transform? The parent's transform, or nil for a root. (read-only)
---@field childCount integer The number of children. (read-only)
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

---Which axis a size refers to.
---@enum Axis
Axis = {
    Horizontal = 0,
    Vertical = 1,
}

---The transform of a UI object: anchors, pivot, anchored position and size.
---@class RectTransform : Transform
---@field anchorMin Vector2 Lower left anchor, as a fraction of the parent's rectangle.
---@field anchorMax Vector2 Upper right anchor, as a fraction of the parent's rectangle.
---@field pivot Vector2 The point it rotates and scales about, as a fraction of its own rectangle.
---@field anchoredPosition Vector2 Position of the pivot relative to the anchors.
---@field sizeDelta Vector2 Size relative to the distance between the anchors.
---@field rect Rect The rectangle in local space: corner relative to the pivot, and the size. (read-only)
RectTransform = {}

---Sets the size along one axis (Axis.Horizontal or Axis.Vertical).
---@param axis Axis
---@param size number
function RectTransform:SetSizeWithCurrentAnchors(axis, size) end

---Four whole-number margins inside a rectangle (a copy: set it back after a change).
---@class RectOffset
---@field left integer Margin at the left edge.
---@field right integer Margin at the right edge.
---@field top integer Margin at the top edge.
---@field bottom integer Margin at the bottom edge.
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
---@field deltaTime number Seconds of the current frame, scaled by the time scale. (static, read-only)
---@field unscaledDeltaTime number Seconds of the current frame, not scaled. (static, read-only)
---@field time number Game seconds at the start of the current frame. (static, read-only)
---@field unscaledTime number Unscaled seconds at the start of the current frame. (static, read-only)
---@field realtimeSinceStartup number Real seconds since start-up (now, or the frame's in fixed-step mode). (static, read-only)
---@field timeScale number Factor between real and game time (1 by default; 0 pauses game time). (static)
---@field frameCount integer Frames completed. (static, read-only)
---@field targetFrameRate integer Frames per second the loop aims at; -1 (the default), or any other value below 1, means the platform's default rate. (static)
Time = {}

---Keys the engine knows.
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

---Where a touch is in its life.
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
---@field fingerId integer The finger's id, the same while it stays down.
---@field position Vector2 Where the finger is.
---@field deltaPosition Vector2 Movement since the previous frame.
---@field phase TouchPhase What the finger did in this frame (a TouchPhase value).
---@field tapCount integer Taps in quick succession.
Touch = {}

---Keys, touches and pointer state of the current frame.
---Keys are KeyCode values or key names ("Escape").
---@class Input
---@field touchCount integer Fingers on the screen in this frame: a held finger stays, Stationary, until it comes up. (static, read-only)
---@field mousePosition Vector2 Where the pointer is (screen pixels, origin at the lower left). (static, read-only)
---@field multiTouchEnabled boolean The multi-touch setting (off by default); the host only keeps it. (static)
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

---The touch at a 0-based index, in the order the fingers went down.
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

---Which mouse button or touch produced a pointer event.
---@enum PointerButton
PointerButton = {
    Left = 0,
    Right = 1,
    Middle = 2,
}

---One pointer event, as the pointer handlers receive it (screen pixels, origin at the lower left).
---@class PointerEvent
---@field pointerId integer Finger id for touches, -1 for the left mouse button.
---@field button PointerButton The button (a PointerButton value).
---@field position Vector2 Where the pointer is.
---@field delta Vector2 Movement since the previous event of this pointer.
---@field pressPosition Vector2 Where the pointer went down.
---@field clickCount integer Number of clicks in a quick row (1 for a single click).
---@field dragging boolean True between the start and the end of a drag.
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

---Removes every key.
function Settings.DeleteAll() end

---Writes the file now (each write already does); false when it cannot be written.
---@return boolean
function Settings.Save() end

---The screen: size in pixels and the sleep time-out in seconds.
---@class Screen
---@field width integer Screen width in pixels. (static, read-only)
---@field height integer Screen height in pixels. (static, read-only)
---@field sleepTimeout integer Seconds until the screen dims; -1 means never, -2 the system setting (default). (static)
Screen = {}

---The platform the app runs on.
---@enum RuntimePlatform
RuntimePlatform = {
    Android = 0,
    IOS = 1,
    Desktop = 2,
}

---How the internet can be reached.
---@enum NetworkReachability
NetworkReachability = {
    NotReachable = 0,
    ViaCarrier = 1,
    ViaLocalAreaNetwork = 2,
}

---The device's system language.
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
---@field platform RuntimePlatform The platform the app runs on (a RuntimePlatform value). (static, read-only)
---@field version string The installed app's version (the store version). (static, read-only)
---@field persistentDataPath string Writable per-app directory, without a trailing '/'. (static, read-only)
---@field dataPath string The installed app: a directory, or on Android the package archive's path. (static, read-only)
---@field deviceModel string The device's model name. (static, read-only)
---@field deviceUniqueIdentifier string The device's unique identifier. (static, read-only)
---@field systemLanguage SystemLanguage The system's language (a SystemLanguage value). (static, read-only)
---@field internetReachability NetworkReachability How the device reaches the internet now (a NetworkReachability value). (static, read-only)
---@field runInBackground boolean The run-in-background setting (off by default); the host only keeps it. (static)
Application = {}

---Asks the app to quit; the runner ends the run after this frame through the quit path and exits with `status` (0 to 255; default 0). A later call replaces the status.
---@param status? integer
function Application.Quit(status) end

---Opens a URL in the system browser.
---@param url string
function Application.OpenURL(url) end

---A half line: an origin and a direction.
---@class Ray
---@field origin Vector3 Where the ray starts.
---@field direction Vector3 The direction the ray points in.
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
---@field width integer Width in texels. (read-only)
---@field height integer Height in texels. (read-only)
---@field name string A name for the texture ("" by default).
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
---@field width integer Width in pixels. (read-only)
---@field height integer Height in pixels. (read-only)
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
---@field name string A name for the material.
---@field shaderName string The name of its shader, "" when it has none. (read-only)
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

---A colour gradient over 0..1 (white and opaque until keys are set).
---@class Gradient
Gradient = {}

---A white, opaque gradient with no keys.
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

---A flat outline in its object's local space (not hit by 3D ray casts).
---@class PolygonCollider : Component
---@field points Vector2[] The outline's points, closed from the last back to the first.
PolygonCollider = {}

---The scene's set of baked lightmaps; renderers refer to an entry by position.
---@class LightmapSettings
---@field count integer Entries in the set. (static, read-only)
---@field lightmapsMode integer 0 non-directional, 1 combined directional. (static, read-only)
LightmapSettings = {}

---The colour texture of entry `index` (0-based), or nil.
---@param index integer
---@return Texture2D?
function LightmapSettings.GetColor(index) end

---The direction texture of entry `index` (0-based), or nil.
---@param index integer
---@return Texture2D?
function LightmapSettings.GetDirection(index) end

---A running or finished web request; it advances once per frame.
---@class WebRequest
---@field url string The requested URL. (read-only)
---@field method string The HTTP method ("GET" or "POST"). (read-only)
---@field isDone boolean The request finished, with or without an error. (read-only)
---@field progress number Download progress 0..1: received / expected length when the length is known, else 0 until done; 1 once done. (read-only)
---@field error string The error text, "" on success. (read-only)
---@field responseCode integer HTTP status code (0 when none was received; 200 for file and archive reads). (read-only)
---@field text string The received bytes as text. (read-only)
---@field bytes string The bytes received so far. (read-only)
WebRequest = {}

---A response header by case-insensitive name, or "".
---@param name string
---@return string
function WebRequest:GetResponseHeader(name) end

---Cancels a running request and frees its data.
function WebRequest:Dispose() end

---A particle emitter; it plays on game time unless a CUIParticleSystem or CRealTimeParticle drives it.
---@class ParticleSystem : Component
---@field particleCount integer Live particles. (read-only)
---@field isPlaying boolean Playing and not paused. (read-only)
---@field startLifetime number Seconds a new particle lives (5 by default; a range reads as its upper end).
---@field startSpeed number Speed of a new particle (5 by default; a range reads as its upper end).
---@field startSize number Size of a new particle (1 by default; a range reads as its upper end).
---@field startColor Color Colour of a new particle (white by default).
---@field gravityModifier number Multiplies the engine's gravity (0, -9.81, 0) on the particles (0 by default).
---@field maxParticles integer Live particles at most; no more are emitted while it is reached (1000 by default).
---@field rateOverTime number Particles emitted per second (10 by default).
---@field shapeType integer 0 cone, 1 sphere, 2 box, 3 circle.
---@field shapeRadius number Radius of the cone, sphere or circle shape (1 by default).
ParticleSystem = {}

---Starts emitting, or resumes after Pause; the systems of the child objects too.
function ParticleSystem:Play() end

---Stops emitting; live particles finish their lives. The systems of the child objects too.
function ParticleSystem:Stop() end

---Freezes the particles until Play; the systems of the child objects too.
function ParticleSystem:Pause() end

---Removes every live particle; from the systems of the child objects too.
function ParticleSystem:Clear() end

---Advances from the start by `t` seconds, then holds still.
---@param t number
function ParticleSystem:Simulate(t) end

---Emits `count` particles `time` seconds into each cycle.
---@param time number
---@param count integer
function ParticleSystem:AddBurst(time, count) end

---A view of the scene from its object, looking along +z; the first enabled one is Camera.main.
---@class Camera : Component
---@field depth number Order among the cameras drawing to the screen, lower first (-1).
---@field clearFlags integer 1 sky box, 2 solid colour, 3 depth only, 4 nothing.
---@field backgroundColor Color The colour a sky box or solid-colour clear fills with.
---@field cullingMask integer The layers drawn, bit n for layer n (-1: all); canvases on other layers are left out of its renders.
---@field orthographic boolean Orthographic projection instead of perspective (false).
---@field orthographicSize number Half the view's height in world units (orthographic; 5).
---@field fieldOfView number Vertical field of view in degrees (perspective; 60).
---@field nearClipPlane number Distance of the near clipping plane (0.3).
---@field farClipPlane number Distance of the far clipping plane (1000).
---@field main Camera? The first enabled camera, or nil. (static, read-only)
---@field rect Rect The part of the screen or target drawn into, as fractions 0..1.
---@field targetTexture RenderTexture? The render target drawn into instead of the screen, or nil.
---@field pixelRect Rect The area drawn into, in pixels of the target (or the screen without one). (read-only)
---@field pixelWidth integer Width of the pixel rectangle. (read-only)
---@field pixelHeight integer Height of the pixel rectangle. (read-only)
---@field aspect number Width over height of the pixel rectangle. (read-only)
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

---The shape of a scene object that ray casts hit, on its object's layer.
---@class Collider : Component
---@field isTrigger boolean A trigger; queries hit triggers like solid colliders (false).
---@field attachedRigidbody Rigidbody? The rigid body on this object or the nearest parent that has one, or nil. (read-only)
Collider = {}

---A box in its object's space.
---@class BoxCollider : Collider
---@field center Vector3 The box's centre (0, 0, 0).
---@field size Vector3 The box's edge lengths (1, 1, 1).
BoxCollider = {}

---A sphere in its object's space; the largest axis of the object's scale scales it.
---@class SphereCollider : Collider
---@field center Vector3 The sphere's centre (0, 0, 0).
---@field radius number The sphere's radius (0.5).
SphereCollider = {}

---A capsule along one axis of its object.
---@class CapsuleCollider : Collider
---@field center Vector3 The capsule's centre (0, 0, 0).
---@field radius number The caps' radius (0.5).
---@field height number Length along the axis, both caps included (2).
---@field direction integer The axis: 0 x, 1 y, 2 z (1; other values are taken as 1).
CapsuleCollider = {}

---The triangles of the mesh of its object's MeshFilter, taken when it wakes; hits report the triangle.
---@class MeshCollider : Collider
MeshCollider = {}

---Marks its object as a physics body (ray casts report it).
---@class Rigidbody : Component
---@field mass number Mass (1); queries do not use it.
---@field isKinematic boolean Moved by the scripts only (false); queries do not use it.
---@field useGravity boolean Falls under gravity (true); queries do not use it.
Rigidbody = {}

---Holds the triangle mesh of its object.
---@class MeshFilter : Component
---@field vertexCount integer Vertices of the mesh (0 without one). (read-only)
---@field triangleCount integer Triangles of the mesh (0 without one). (read-only)
MeshFilter = {}

---Replaces the mesh: `vertices` and three 0-based vertex indices per triangle.
---@param vertices Vector3[]
---@param triangles integer[]
function MeshFilter:SetMesh(vertices, triangles) end

---Base of the components that draw, with their place in the lightmaps.
---@class Renderer : Component
---@field lightmapIndex integer Position in the scene's lightmap set; -1 for none.
---@field lightmapScale Vector2 Scale from the mesh's second coordinates to the lightmap's.
---@field lightmapOffset Vector2 Offset added after the scale.
Renderer = {}

---Draws the mesh of its object's MeshFilter.
---@class MeshRenderer : Renderer
MeshRenderer = {}
