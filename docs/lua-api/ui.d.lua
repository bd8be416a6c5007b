---@meta
-- ui.d.lua is generated from the host's registration; do not edit.

---What the last rebuilt rich text knows of one display character (a copy).
---@class UIRichTextCharInfo
---@field visible boolean Drawn opaque.
---@field outlineDeep integer
---@field gradientDeep integer
---@field shadowDeep integer
---@field underlineDeep integer
---@field clickDeep integer
---@field line integer The generator's line of the character (0-based).
UIRichTextCharInfo = {}

---@return UIRichTextCharInfo
function UIRichTextCharInfo.new() end

---A text with effect tags: outlines, line gradients, hidden ranges; shadow, underline and click tags mark their characters in the shared table.
---@class UIRichText : Text
---@field parsedText string The display string of the last rebuild. (read-only)
---@field charsCacheStep integer The step by which the shared character table grows. (static, read-only)
---@field charCount integer Entries of the shared character table (it grows by 32 and never shrinks). (static, read-only)
UIRichText = {}

---A copy of entry `index` (0-based) of the shared character table.
---@param index integer
---@return UIRichTextCharInfo
function UIRichText.GetChar(index) end

---Replaces entry `index` (0-based) of the shared character table.
---@param index integer
---@param info UIRichTextCharInfo
function UIRichText.SetChar(index, info) end

---A particle emitter; it plays on game time unless a CUIParticleSystem or CRealTimeParticle drives it.
---@class ParticleSystem : Component
---@field particleCount integer (read-only)
---@field isPlaying boolean (read-only)
---@field startLifetime number
---@field startSpeed number
---@field startSize number
---@field startColor Color
---@field gravityModifier number
---@field maxParticles integer
---@field rateOverTime number
---@field shapeType integer 0 cone, 1 sphere, 2 box, 3 circle.
---@field shapeRadius number
ParticleSystem = {}

function ParticleSystem:Play() end

function ParticleSystem:Stop() end

function ParticleSystem:Pause() end

function ParticleSystem:Clear() end

---Advances from the start by `t` seconds, then holds still.
---@param t number
function ParticleSystem:Simulate(t) end

---Emits `count` particles `time` seconds into each cycle.
---@param time number
---@param count integer
function ParticleSystem:AddBurst(time, count) end

---Draws its object's particle system as UI quads, on unscaled time.
---@class CUIParticleSystem : MaskableGraphic
CUIParticleSystem = {}

---Finds the particle system again; false when the object has none.
---@return boolean
function CUIParticleSystem:Initialize() end

---Plays its object's particle system on real time while the time scale is 0.
---@class CRealTimeParticle : Component
---@field deltaTime number Seconds of the last real-time step.
---@field timeAtLastFrame number Real time of the last real-time step.
CRealTimeParticle = {}

---Forwards the pointer events of its object to the script table in luaTab; clicks and drags stop at its object.
---@class EventSender : Component
---@field luaTab table The table whose functions onPointerDown, onPointerUp, onBeginDrag, onEndDrag and onDrag receive (table, sceneObject, pointerEvent); nil sends nothing.
EventSender = {}

---An EventSender for buttons.
---@class UIButton : EventSender
UIButton = {}

---An EventSender that also keeps named script callbacks for the events of a widget.
---@class Proxy : EventSender
Proxy = {}

---Declares callback names; a name already declared keeps its callback.
---@param functionNames string[]
function Proxy:initProxy(functionNames) end

---Attaches `fn` under `name`, replacing what was there: it is called with (tab, data, ...). The form setProxy(name, action) attaches `action`, called with no arguments.
---@param tab table
---@param name string
---@param fn function
---@overload fun(self: Proxy, tab: string, name: function)
function Proxy:setProxy(tab, name, fn) end

---Runs what is attached under `name`: the function with (its table or nil, data, args[1], args[2], ...). An undeclared name raises an error.
---@param name string
---@param data any
---@param args? any[]
function Proxy:invokeProxy(name, data, args) end

---A text that counts up from one amount to another in `maxTimes` quick steps.
---@class UIMoney : Component
---@field moneyText Text? Where the amount is shown (nil: nowhere).
---@field addMoney integer Added per step.
---@field startMoney integer The amount shown last.
---@field cdTime number Seconds until the next step.
---@field isStart boolean True while counting.
---@field index integer Steps done in this count.
---@field maxTimes integer Steps per count. (read-only)
UIMoney = {}

---Shows `startMoney`, then after the pause counts up by `addMoney` in `maxTimes` steps 0.1 s apart (each step adds `addMoney` divided by `maxTimes`).
---@param startMoney integer
---@param addMoney integer
function UIMoney:goldAnim(startMoney, addMoney) end

---@enum UIGradientType
UIGradientType = {
    Vertical = 0,
    Horizontal = 1,
}

---A mesh effect colouring its graphic's vertices along a gradient.
---@class UIGradient : Component
---@field GradientType integer UIGradientType.Vertical (bottom to top) or .Horizontal (left to right).
---@field Offset number Shifts the colours towards the top or right (in fractions of the extent).
---@field gradient Gradient A copy of the gradient; assign a changed one to apply it.
UIGradient = {}

---An image hit only inside the polygon collider of its object (when it has one), with a mask of rectangular holes for its material.
---@class UIImage : Image
---@field polygonCollider PolygonCollider? The polygon collider found when the image woke, or nil. (read-only)
UIImage = {}

---Sets a new mask of the rectangle's size on the material as "_HollowTex": opaque, with a hole per rect (x, y: its centre from the mask's centre; width, height).
---@param hollows Rect[]
function UIImage:setHollws(hollows) end

---True when the screen point lies inside `points` (local to the rectangle).
---@param target Vector2
---@param points Vector2[]
---@param eventCamera? Camera
---@return boolean
function UIImage:intersect(target, points, eventCamera) end

---True when segment a-b properly crosses segment c-d.
---@param a Vector2
---@param b Vector2
---@param c Vector2
---@param d Vector2
---@return boolean
function UIImage.intersectLine(a, b, c, d) end
