---@meta
-- util.d.lua is generated from the host's registration; do not edit.

---What a ray cast hit, filled by `CGameUtils.Raycast`; a value (passing it to a cast gives a filled copy back).
---@class CRayCastHit
---@field isHit boolean A collider was hit.
---@field barycentricCoordinate Vector3 Weights of the hit triangle's three vertices (mesh colliders).
---@field collider Collider? The hit collider.
---@field distance number From the ray's origin to the hit point.
---@field lightmapCoord Vector2 The second texture coordinates mapped by the object's renderer into its lightmap (mesh colliders).
---@field normal Vector3 The surface normal at the hit point.
---@field point Vector3 The hit point in world space.
---@field rigidbody Rigidbody? The hit collider's rigid body (on its object or the nearest parent), or nil.
---@field textureCoord Vector2 The first texture coordinates at the hit point (mesh colliders).
---@field textureCoord2 Vector2 The second texture coordinates at the hit point (mesh colliders).
---@field transform Transform? The hit object's transform; nil once the object is gone.
---@field triangleIndex integer The hit triangle (mesh colliders; -1 for other shapes).
CRayCastHit = {}

---A record with every member zero or empty.
---@return CRayCastHit
function CRayCastHit.new() end

---Game utilities: the native bridge, the host's request routines and calls into the scripts by module and function name.
---@class CGameUtils
---@field IsWifi boolean True when the internet is reachable through a local network (Wi-Fi or cable). (static, read-only)
---@field NetAvailable boolean True when the internet is reachable in any way. (static, read-only)
CGameUtils = {}

---Calls the static Java method `funcName` of `className`; without `param` (or with nil) no argument is passed.
---@param className string
---@param funcName string
---@overload fun(className: string, funcName: string, p3?: string)
function CGameUtils.CallNativeFunction(className, funcName) end

---The same for a Java method that returns a string; returns that string.
---@param className string
---@param funcName string
---@return string
---@overload fun(className: string, funcName: string, p3?: string): string
function CGameUtils.CallNativeFunction2(className, funcName) end

---`CApp.Inst:GetServerTime(...)`: POSTs `jsonData` and calls `luaFunc` once with the reply or ""; an error while no host runs.
---@param url string
---@param jsonData string
---@param headers table<string, string>
---@param luaFunc? function
function CGameUtils.GetServerTime(url, jsonData, headers, luaFunc) end

---`CApp.Inst:DowloadGlobalCfg(...)`: GET or POST under a 20-second stall watchdog; calls `luaFunc` once with the reply or ""; an error while no host runs.
---@param url string
---@param jsonData string
---@param headers table<string, string>
---@param luaFunc? function
function CGameUtils.DowloadGlobalCfg(url, jsonData, headers, luaFunc) end

---`CApp.Inst:ShowAlertDialog(...)`.
---@param title string
---@param message string
---@param confirmText string
---@param cancelText string
function CGameUtils.ShowAlertDialog(title, message, confirmText, cancelText) end

---Calls the global function `module.func` (every "(Clone)" removed) with `args` as its one argument; its first result as an array, or nil.
---@param module string
---@param func string
---@param args any[]
---@return any[]?
function CGameUtils.CallMethod(module, func, args) end

---The device identifier from the native side; a native failure is raised.
---@return string
function CGameUtils.DeviceID() end

---The screen notch's height as the native side's text; a native failure is raised.
---@return string
function CGameUtils.GetIPhoneNotchScreenHeight() end

---Vibrates: the native "SetVibrator" with `t` in decimal.
---@param t integer
function CGameUtils.NativeShake(t) end

---Opens `address` with the system's URL handler.
---@param address string
function CGameUtils.OpenURL(address) end

---The engine's code of the device language (English 1, Chinese 2, ...).
---@return integer
function CGameUtils.GetSystemLanguage() end

---Always "ANDROID".
---@return string
function CGameUtils.getPlatform() end

---The last IPv4 address of the network interfaces, or "".
---@return string
function CGameUtils.GetClientIP() end

---Whole seconds since 1970-01-01 00:00 UTC.
---@return integer
function CGameUtils.GetTimeStamp() end

---`l` unchanged (a 64-bit integer handed to the host and back).
---@param l integer
---@return integer
function CGameUtils.ToLong(l) end

---`obj` when it is a scene object, else nil.
---@param obj? SceneObject
---@return SceneObject?
---@overload fun(obj: any): SceneObject?
function CGameUtils.ObjToGameObject(obj) end

---The whole text of a file; an error when it cannot be read.
---@param path string
---@return string
function CGameUtils.GetFileText(path) end

---Writes `bytes` to `folderPath/fileName` (the folder made when missing), replacing any file; an error when it cannot be written.
---@param bytes string
---@param folderPath string
---@param fileName string
function CGameUtils.SaveFile(bytes, folderPath, fileName) end

---Every byte of a file; "" when it cannot be opened, the bytes read before a failure midway.
---@param filePath string
---@return string
function CGameUtils.ReadBinaryFile(filePath) end

---`length` bytes of `defaultValue`.
---@param length integer
---@param defaultValue integer
---@return string
function CGameUtils.CreateByteArray(length, defaultValue) end

---The UTF-8 bytes of `str`.
---@param str string
---@return string
function CGameUtils.StringToByteArray(str) end

---The UTF-16 little-endian bytes of `str`, without a byte order mark.
---@param str string
---@return string
function CGameUtils.StringTotBytes(str) end

---UTF-16 little-endian bytes as text; unpaired surrogates and a lone last byte become U+FFFD.
---@param bytes string
---@return string
function CGameUtils.BytesToString(bytes) end

---True when the first touch began or moved in this frame over a UI element and `go` is nil or the selected object.
---@param go? SceneObject
---@return boolean
function CGameUtils.IsTouchOnUI(go) end

---The bit mask of the layers in `a` (each taken modulo 32); `a` holds one or more.
---@param a integer[]
---@return integer
function CGameUtils.MergeLayer(a) end

---`dir` reflected on the plane with normal `normal`.
---@param dir Vector3
---@param normal Vector3
---@return Vector3
function CGameUtils.Reflect(dir, normal) end

---Ignores (true) or again considers (false) collisions between two layers.
---@param layer1 integer
---@param layer2 integer
---@param isIgnore boolean
function CGameUtils.SetLayerCollision(layer1, layer2, isIgnore) end

---Makes `mat` the scene's sky box.
---@param mat? Material
function CGameUtils.SetSkyBox(mat) end

---Casts `ray` up to `distance` against the default layers; a copy of `ret` filled on a hit, with only `isHit` false on a miss.
---@param ray Ray
---@param ret CRayCastHit
---@param distance number
---@return CRayCastHit
function CGameUtils.Raycast(ray, ret, distance) end

---The same from `starPosition` along `direction`, without a distance limit.
---@param starPosition Vector3
---@param direction Vector3
---@param ret CRayCastHit
---@return CRayCastHit
function CGameUtils.RaycastByPostion(starPosition, direction, ret) end

---A sprite over the whole texture with its pivot at the lower left.
---@param t? Texture2D
---@return Sprite?
function CGameUtils.TransToSprite(t) end

---A texture decoded from PNG or JPEG bytes (the image's own size); the blank `width` × `height` texture when they are no readable image.
---@param bytes string
---@param width integer
---@param height integer
---@return Texture2D?
function CGameUtils.BytesToTextre2D(bytes, width, height) end

---`rect` (screen pixels) of what `gameCamera` draws, with a transparent background; saved as PNG to `folderPath/fileName` and returned.
---@param gameCamera Camera
---@param rect Rect
---@param folderPath string
---@param fileName string
---@return Texture2D?
function CGameUtils.ScreenShot(gameCamera, rect, folderPath, fileName) end

---Starts and returns a web request: a POST of `jsonData` when it is not "", else a GET; `headers` maps names to values.
---@param url string
---@param jsonData string
---@param headers table<string, string>
---@return WebRequest?
function CGameUtils.GetWWW(url, jsonData, headers) end

---Geometry helpers: point in polygon and rotation about an axis.
---@class CMathTools
CMathTools = {}

---Even-odd test: true when `point` lies inside `polygon` (closed from its last vertex to the first); left and bottom edges count as inside.
---@param point Vector2
---@param polygon Vector2[]
---@return boolean
function CMathTools.PointInPolygon2D(point, polygon) end

---`point` rotated by `angle` degrees about `axis` through `origin`.
---@param point Vector3
---@param origin Vector3
---@param axis Vector3
---@param angle number
---@return Vector3
function CMathTools.PointRotateAroundAxis(point, origin, axis, angle) end

---Restarts its effect object when an animation event calls AnimationEventCallBack("eff").
---@class CAnimationEvent : Component
---@field obj SceneObject? The effect object; at start it becomes the child "eff" (nil without one).
CAnimationEvent = {}

---With "eff": deactivates and reactivates the child "eff" found at start, restarting its effects; anything else does nothing.
---@param str string
function CAnimationEvent:AnimationEventCallBack(str) end

---A renderer and its place in a lightmap component's textures (a copy: assign the component's list to apply changes).
---@class LightmapRendererInfo
---@field renderer Renderer? The renderer, or nil.
---@field lightmapIndex integer Position in the component's own lightmap textures.
---@field lightmapOffsetScale number[] {scale x, scale y, offset x, offset y} of the renderer's lightmap coordinates.
LightmapRendererInfo = {}

---A record without renderer, index -1, scale-offset {0, 0, 0, 0}.
---@return LightmapRendererInfo
function LightmapRendererInfo.new() end

---Lightmaps of a template object: when a copy is created they become the scene's whole (non-directional) lightmap set and the renderers get their stored places.
---@class CTemplateLightmapData : Component
---@field lightmapTexs Texture2D[] The colour lightmaps, in lightmap order.
---@field mRendererInfoList LightmapRendererInfo[] One record per lightmapped renderer (copies).
CTemplateLightmapData = {}

---Records the lightmapped renderers of the object and the scene's lightmaps.
function CTemplateLightmapData:SaveLightmap() end

---Restores the records and, with textures, makes them the scene's lightmaps; also runs when a copy of the object is created.
function CTemplateLightmapData:LoadLightmap() end

---Lightmaps of a template object: when a copy is created those the scene lacks are appended to its lightmap set and the renderers point at the merged places.
---@class TemplateLightmapData : Component
---@field m_Lightmaps Texture2D[] The colour lightmaps.
---@field m_Lightmaps2 Texture2D[] The directional lightmaps, one per colour lightmap.
---@field m_RendererInfo LightmapRendererInfo[] One record per lightmapped renderer (copies).
TemplateLightmapData = {}

---Merges the lightmaps into the scene's and remaps the renderers now; also runs when a copy of the object is created.
function TemplateLightmapData:Apply() end

---Marks a UI particle effect whose shader is reloaded by name; nothing happens at run time.
---@class CUIReloadingShader : Component
---@field ps Component? The particle system it marks (unused at run time).
CUIReloadingShader = {}

---Marks an object whose materials' shaders are reloaded by name; nothing happens at run time.
---@class ReloadingShader : Component
ReloadingShader = {}
