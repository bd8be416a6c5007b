---@meta
-- Built-ins of the binding, defined in Lua by the binding itself (see engine.md).

---The binding's own functions.
vantrel = {}

---True for nil and for a host object that the engine destroyed (scene objects, components).
---@param value any
---@return boolean
function vantrel.isNull(value) end

---The host skips its handles to `value` from now on (a callback or table handed over before).
---Handing the same value over again later gives a live handle.
---@param value table|function
function vantrel.release(value) end

---The per-frame events of the loop component.
FrameLoop = {}

---Calls `fn([owner,] deltaTime, unscaledDeltaTime)` every frame; "update" runs in the frame's
---per-frame step, "lateUpdate" at its end.
---@param event "update"|"lateUpdate"
---@param fn function
---@param owner? table passed first when given
function FrameLoop.Add(event, fn, owner) end

---Stops calling `fn` for `event`.
---@param event "update"|"lateUpdate"
---@param fn function
function FrameLoop.Remove(event, fn) end

---@class Vector2
---@field x number
---@field y number
---@field zero Vector2 (0, 0)
---@field one Vector2 (1, 1)
---@field up Vector2 (0, 1)
---@field down Vector2 (0, -1)
---@field left Vector2 (-1, 0)
---@field right Vector2 (1, 0)
---@operator add(Vector2): Vector2
---@operator sub(Vector2): Vector2
---@operator mul(number|Vector2): Vector2
---@operator div(number): Vector2
---@operator unm: Vector2
Vector2 = {}
---@param x? number
---@param y? number
---@return Vector2
function Vector2.new(x, y) end
---@return number
function Vector2.Dot(a, b) end
---@return number
function Vector2:Magnitude() end
---@return Vector2
function Vector2:Normalized() end
---@return number
function Vector2.Distance(a, b) end
---@return Vector2
function Vector2.Lerp(a, b, t) end

---@class Vector3
---@field x number
---@field y number
---@field z number
---@field zero Vector3 (0, 0, 0)
---@field one Vector3 (1, 1, 1)
---@field up Vector3 (0, 1, 0)
---@field down Vector3 (0, -1, 0)
---@field left Vector3 (-1, 0, 0)
---@field right Vector3 (1, 0, 0)
---@field forward Vector3 (0, 0, 1)
---@field back Vector3 (0, 0, -1)
---@operator add(Vector3): Vector3
---@operator sub(Vector3): Vector3
---@operator mul(number|Vector3): Vector3
---@operator div(number): Vector3
---@operator unm: Vector3
Vector3 = {}
---@param x? number
---@param y? number
---@param z? number
---@return Vector3
function Vector3.new(x, y, z) end
---@return number
function Vector3.Dot(a, b) end
---@return Vector3
function Vector3.Cross(a, b) end
---@return number
function Vector3:Magnitude() end
---@return Vector3
function Vector3:Normalized() end
---@return number
function Vector3.Distance(a, b) end
---@return Vector3
function Vector3.Lerp(a, b, t) end

---@class Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@field identity Quaternion
---@operator mul(Quaternion): Quaternion
---@operator mul(Vector3): Vector3
Quaternion = {}
---@return Quaternion
function Quaternion.new(x, y, z, w) end
---Rotation by Euler angles in degrees (z, then x, then y): Euler(x, y, z) or Euler(v).
---@param x number|Vector3
---@param y? number
---@param z? number
---@return Quaternion
function Quaternion.Euler(x, y, z) end
---@param degrees number
---@param axis Vector3
---@return Quaternion
function Quaternion.AngleAxis(degrees, axis) end
---Along the shorter arc, t clamped to 0..1.
---@return Quaternion
function Quaternion.Slerp(a, b, t) end
---Angle in degrees between two rotations.
---@return number
function Quaternion.Angle(a, b) end
---Euler angles in degrees, each in 0..360.
---@param q Quaternion
---@return Vector3
function Quaternion.EulerAngles(q) end
---@return Quaternion
function Quaternion.Inverse(q) end

---@class Color
---@field r number
---@field g number
---@field b number
---@field a number
---@field white Color
---@field black Color
---@field clear Color
---@field red Color
---@field green Color
---@field blue Color
---@field yellow Color
---@field gray Color
---@operator mul(number|Color): Color
---@operator add(Color): Color
Color = {}
---@param a? number 1 when left out
---@return Color
function Color.new(r, g, b, a) end
---t clamped to 0..1.
---@return Color
function Color.Lerp(p, q, t) end

---@class Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field zero Rect
Rect = {}
---@return Rect
function Rect.new(x, y, width, height) end
---Lower edges inside, upper edges outside.
---@param p Vector2
---@return boolean
function Rect:Contains(p) end
---@param other Rect
---@return boolean
function Rect:Overlaps(other) end
---@return Vector2
function Rect:Center() end
