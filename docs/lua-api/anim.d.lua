---@meta
-- anim.d.lua is generated from the host's registration; do not edit.

---An action of the scheduler; usable until it finished or was stopped and disposed.
---@class IAction
IAction = {}

---Waits a number of seconds.
---@class CDelayAction : IAction
CDelayAction = {}

---A delay of `delayTime` seconds, or nil when refused.
---@param delayTime number
---@return CDelayAction?
function CDelayAction.Allocate(delayTime) end

---Calls a script function.
---@class CEventAction : IAction
CEventAction = {}

---An action that calls `fn` once each time it steps (an error in `fn` is logged), or nil when refused.
---@param fn? function
---@return CEventAction?
function CEventAction.Allocate(fn) end

---Runs one child a number of times.
---@class CRepeatContainer : IAction
CRepeatContainer = {}

---Runs `child` (not a repeat or repeat-forever container) `count` times (0 or less finishes at once); nil when refused.
---@param child IAction
---@param count integer
---@return CRepeatContainer?
function CRepeatContainer.Allocate(child, count) end

---Runs one child until the scheduler stops it.
---@class CRepeatForeverContainer : IAction
CRepeatForeverContainer = {}

---Runs `child` (not a repeat or repeat-forever container) again and again; nil when refused.
---@param child IAction
---@return CRepeatForeverContainer?
function CRepeatForeverContainer.Allocate(child) end

---Runs its children in order.
---@class CSequenceContainer : IAction
CSequenceContainer = {}

---An empty sequence, or nil when refused.
---@return CSequenceContainer?
function CSequenceContainer.Allocate() end

---Appends `child` (an action that belongs to no container and is not running); returns this container.
---@param child IAction
---@return CSequenceContainer?
function CSequenceContainer:Append(child) end

---Runs its children side by side.
---@class CSpawnContainer : IAction
CSpawnContainer = {}

---An empty spawn, or nil when refused.
---@return CSpawnContainer?
function CSpawnContainer.Allocate() end

---Appends `child` (an action that belongs to no container and is not running); returns this container.
---@param child IAction
---@return CSpawnContainer?
function CSpawnContainer:Append(child) end

---The per-frame action scheduler.
---@class CActionMgr
---@field Instance CActionMgr? The scheduler, created on first use. (static, read-only)
CActionMgr = {}

---Sets up the action pools; call once before running actions.
function CActionMgr:Init() end

---Runs a top-level container (one that belongs to no container and is not running); the scheduler disposes it when it finishes.
---@param container IAction
function CActionMgr:RunAction(container) end

---Stops a running top-level container: outside the scheduler's pass it can run again later; inside the pass it is disposed after the pass. Any other container is left as it is (logged).
---@param container IAction
function CActionMgr:StopAction(container) end

---The ease curves of the tweens.
---@enum Ease
Ease = {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
}

---How the runs of a looping tween follow each other.
---@enum LoopType
LoopType = {
    Restart = 0,
    Yoyo = 1,
    Incremental = 2,
}

---A tween or sequence of the tweening library. Safe to keep after the tween ended: then every call does nothing.
---@class Tween
---@field active boolean True until the tween is killed (or completes, when it is auto-killed). (read-only)
---@field completed boolean True once the last run ended (while the tween is still active). (read-only)
---@field paused boolean True while paused. (read-only)
---@field value number The first number of the value written last (a free value, a float target). (read-only)
Tween = {}

---The ease (an `Ease` number; Unset and unknown numbers pick the default ease).
---@param ease integer
---@return Tween
function Tween:SetEase(ease) end

---Seconds to wait before the first run.
---@param seconds number
---@return Tween
function Tween:SetDelay(seconds) end

---Number of runs (-1 for ever) and their `LoopType` (default: the library's).
---@param loops integer
---@param loopType? integer
---@return Tween
function Tween:SetLoops(loops, loopType) end

---Whether the tween is killed when it completes (on by default).
---@param on boolean
---@return Tween
function Tween:SetAutoKill(on) end

---Runs on unscaled time, at full speed whatever the time scale.
---@param on boolean
---@return Tween
function Tween:SetUnscaled(on) end

---Reverses a tween not yet started: jumps to the end value and tweens back.
---@return Tween
function Tween:From() end

---`fn()` after every step (ignored from inside the tween's own callbacks).
---@param fn? function
---@return Tween
function Tween:OnUpdate(fn) end

---`fn()` when the last run ends; never for a killed tween.
---@param fn? function
---@return Tween
function Tween:OnComplete(fn) end

---Sequences: places a tween that has not started at the end. Ignored for a tween already in a sequence, a sequence itself or an ancestor, or once started; an error when sequences would nest more than 100 deep.
---@param tween Tween
---@return Tween
function Tween:Append(tween) end

---Sequences: places a tween at `time` seconds (as Append does).
---@param time number
---@param tween Tween
---@return Tween
function Tween:Insert(time, tween) end

---Sequences: a wait of `seconds` at the end.
---@param seconds number
---@return Tween
function Tween:AppendInterval(seconds) end

---Sequences: `fn()` when the sequence reaches its current end.
---@param fn? function
---@return Tween
function Tween:AppendCallback(fn) end

---Sequences: `fn()` at `time` seconds.
---@param time number
---@param fn? function
---@return Tween
function Tween:InsertCallback(time, fn) end

---Stops stepping the tween where it is (no effect on a tween in a sequence).
---@return Tween
function Tween:Pause() end

---Resumes a paused tween.
---@return Tween
function Tween:Play() end

---Jumps to the end and runs the completion callback.
---@return Tween
function Tween:Complete() end

---Ends the tween; with `complete` it first jumps to the end.
---@param complete? boolean
function Tween:Kill(complete) end

---Starts tweens of the tweening library; they run by themselves every frame.
---@class Tweens
---@field defaultEase integer The ease (number) of tweens whose ease is Unset; OutQuad at start. (static)
Tweens = {}

---A number of its own from `from` to `to`; `onUpdate(value)` after every step.
---@param from number
---@param to number
---@param duration number
---@param onUpdate? function
---@return Tween
function Tweens.Float(from, to, duration, onUpdate) end

---A number read through `getter()` when the tween starts and written through `setter(value)` on every step.
---@param getter? function
---@param setter? function
---@param to number
---@param duration number
---@return Tween
function Tweens.To(getter, setter, to, duration) end

---A new empty sequence.
---@return Tween
function Tweens.Sequence() end

---World position.
---@param go? SceneObject
---@param to Vector3
---@param duration number
---@return Tween
function Tweens.Move(go, to, duration) end

---Local position.
---@param go? SceneObject
---@param to Vector3
---@param duration number
---@return Tween
function Tweens.LocalMove(go, to, duration) end

---World rotation to Euler angles (degrees), the shortest way, or angle by angle with `fullTurns` (beyond 360 degrees: extra turns).
---@param go? SceneObject
---@param to Vector3
---@param duration number
---@param fullTurns? boolean
---@return Tween
function Tweens.Rotate(go, to, duration, fullTurns) end

---Local scale.
---@param go? SceneObject
---@param to Vector3
---@param duration number
---@return Tween
function Tweens.Scale(go, to, duration) end

---Anchored position of a UI object.
---@param go? SceneObject
---@param to Vector2
---@param duration number
---@return Tween
function Tweens.Anchor(go, to, duration) end

---Size delta of a UI object.
---@param go? SceneObject
---@param to Vector2
---@param duration number
---@return Tween
function Tweens.Size(go, to, duration) end

---Colour of the object's image, else its text.
---@param go? SceneObject
---@param to Color
---@param duration number
---@return Tween
function Tweens.Color(go, to, duration) end

---Alpha of the object's image, else its text.
---@param go? SceneObject
---@param to number
---@param duration number
---@return Tween
function Tweens.Alpha(go, to, duration) end

---Alpha of the object's canvas group.
---@param go? SceneObject
---@param to number
---@param duration number
---@return Tween
function Tweens.GroupAlpha(go, to, duration) end

---Normalized position of the object's scroll view (0..1 on each axis).
---@param go? SceneObject
---@param to Vector2
---@param duration number
---@return Tween
function Tweens.Scroll(go, to, duration) end

---Kills every tween; with `complete` each first jumps to its end.
---@param complete? boolean
function Tweens.KillAll(complete) end

---Kills the tweens of the object's transform (moves, rotations, scales, rect tweens, shakes, paths); returns how many.
---@param go? SceneObject
---@param complete? boolean
---@return integer
function Tweens.KillTransform(go, complete) end

---One-call tweens for game screens. `etype` is an `Ease` number, `lType` a `LoopType` number, loop counts of -1 run for ever; `luaFunc` is optional. Returned tweens may be kept for `Kill` and the `Tween` controls.
---@class CMotionHelper
CMotionHelper = {}

---A helper; it holds nothing, so any one starts the same tweens.
---@return CMotionHelper
function CMotionHelper.new() end

---World position to `endvalue`; at the end `luaFunc(go)`, then kill.
---@param go? SceneObject
---@param endvalue Vector3
---@param etype integer
---@param duration number
---@param luaFunc? function
---@param isFrom? boolean
---@return Tween
function CMotionHelper:MoveXYZ(go, endvalue, etype, duration, luaFunc, isFrom) end

---As MoveXYZ, starting after `delay` seconds; at the end `luaFunc(go)`.
---@param go? SceneObject
---@param endvalue Vector3
---@param etype integer
---@param duration number
---@param delay number
---@param luaFunc? function
---@param isFrom? boolean
---@return Tween
function CMotionHelper:DelayMoveXYZ(go, endvalue, etype, duration, delay, luaFunc, isFrom) end

---Local position to `endvalue`; at the end `luaFunc(go)`, then kill.
---@param go? SceneObject
---@param endvalue Vector3
---@param etype integer
---@param duration number
---@param luaFunc? function
---@param isFrom? boolean
---@return Tween
function CMotionHelper:LocalMove(go, endvalue, etype, duration, luaFunc, isFrom) end

---As LocalMove, starting after `delay` seconds; at the end `luaFunc(go)`.
---@param go? SceneObject
---@param endvalue Vector3
---@param etype integer
---@param duration number
---@param delay number
---@param luaFunc? function
---@param isFrom? boolean
---@return Tween
function CMotionHelper:DelayLocalMove(go, endvalue, etype, duration, delay, luaFunc, isFrom) end

---As LocalMove with `loopNum` loops of type `lType` (Yoyo by default).
---@param go? SceneObject
---@param endvalue Vector3
---@param etype integer
---@param duration number
---@param luaFunc? function
---@param loopNum integer
---@param isFrom? boolean
---@param lType? integer
---@return Tween
function CMotionHelper:LocalMoveLoop(go, endvalue, etype, duration, luaFunc, loopNum, isFrom, lType) end

---World position (default ease) and local scale (ease `etype`) together; at the end `luaFunc(go)`, then kill the move. Returns the move tween.
---@param go? SceneObject
---@param moveValue Vector3
---@param scaleValue Vector3
---@param duration number
---@param etype integer
---@param luaFunc? function
---@return Tween
function CMotionHelper:MoveAndScale(go, moveValue, scaleValue, duration, etype, luaFunc) end

---Hides `go` and flies it in: along the curve through the three points for 1 s from `delayTimer1`; shown at `delayTimer1` + 0.25 s, scaling from 1.2 to 1 over `delayTimer2`; `luaFunc(go)` at `delayTimer1` + 0.25 s + `delayTimer2`. Returns the waiting tween.
---@param go? SceneObject
---@param startvalue Vector3
---@param centrevalue Vector3
---@param endvalue Vector3
---@param delayTimer1 number
---@param delayTimer2 number
---@param etype integer
---@param luaFunc? function
---@return Tween
function CMotionHelper:FlyXYZ(go, startvalue, centrevalue, endvalue, delayTimer1, delayTimer2, etype, luaFunc) end

---World rotation to Euler angles the shortest way after `delay`, Yoyo loops; `luaFunc(go)` at the end.
---@param go? SceneObject
---@param endValue Vector3
---@param eType integer
---@param duration number
---@param loopNum integer
---@param luaFunc? function
---@param delay number
---@return Tween
function CMotionHelper:RotateLoopDelay(go, endValue, eType, duration, loopNum, luaFunc, delay) end

---World rotation the shortest way, Restart loops; `luaFunc(go)` at the end.
---@param go? SceneObject
---@param endValue Vector3
---@param eType integer
---@param duration number
---@param loopNum integer
---@param luaFunc? function
---@return Tween
function CMotionHelper:RotateLoop(go, endValue, eType, duration, loopNum, luaFunc) end

---World rotation the shortest way; `luaFunc(go)`, then kill.
---@param go? SceneObject
---@param endValue Vector3
---@param eType integer
---@param duration number
---@param luaFunc? function
---@return Tween
function CMotionHelper:Rotate(go, endValue, eType, duration, luaFunc) end

---World rotation angle by angle: beyond 360 degrees makes extra turns; `luaFunc(go)`, then kill.
---@param go? SceneObject
---@param endValue Vector3
---@param eType integer
---@param duration number
---@param luaFunc? function
---@return Tween
function CMotionHelper:RotateFastBeyond360(go, endValue, eType, duration, luaFunc) end

---Local rotation the shortest way; `luaFunc(go)`, then kill.
---@param go? SceneObject
---@param endValue Vector3
---@param eType integer
---@param duration number
---@param luaFunc? function
---@return Tween
function CMotionHelper:LocalRotate(go, endValue, eType, duration, luaFunc) end

---World rotation to a quaternion; `luaFunc(go)`, then kill.
---@param go? SceneObject
---@param endValue Quaternion
---@param eType integer
---@param duration number
---@param luaFunc? function
---@return Tween
function CMotionHelper:RotateQuaternion(go, endValue, eType, duration, luaFunc) end

---Anchored position of a UI object; `luaFunc(go)`, then kill.
---@param go? SceneObject
---@param endvalue Vector2
---@param etype integer
---@param duration number
---@param luaFunc? function
---@param isFrom? boolean
---@return Tween
function CMotionHelper:Move(go, endvalue, etype, duration, luaFunc, isFrom) end

---A free number from `start` to `end`, Linear, after `delay`, with loops; `luaFunc(value)` on every update and nothing at the end. `go` is not used.
---@param go? SceneObject
---@param start number
---@param end_ number
---@param duration number
---@param delay number
---@param loopNum? integer
---@param loopType? integer
---@param isFrom? boolean
---@param luaFunc? function
---@return Tween
function CMotionHelper:LoopTween(go, start, end_, duration, delay, loopNum, loopType, isFrom, luaFunc) end

---Size delta of a UI object; `luaFunc(go)` at the end.
---@param go? SceneObject
---@param endvalue Vector2
---@param etype integer
---@param duration number
---@param luaFunc? function
---@param isFrom? boolean
---@return Tween
function CMotionHelper:Size(go, endvalue, etype, duration, luaFunc, isFrom) end

---Local scale after `delay`; `luaFunc(go)`, then kill.
---@param go? SceneObject
---@param endvalue Vector3
---@param etype integer
---@param duration number
---@param delay number
---@param luaFunc? function
---@return Tween
function CMotionHelper:ScaleXYZ(go, endvalue, etype, duration, delay, luaFunc) end

---As ScaleXYZ with `loopNum` loops of type `lType` (Yoyo by default).
---@param go? SceneObject
---@param endvalue Vector3
---@param etype integer
---@param duration number
---@param delay number
---@param loopNum integer
---@param luaFunc? function
---@param lType? integer
---@return Tween
function CMotionHelper:ScaleXYZLoop(go, endvalue, etype, duration, delay, loopNum, luaFunc, lType) end

---Local scale of a UI object to (x, y, 0); `luaFunc(go)` at the end.
---@param go? SceneObject
---@param endvalue Vector2
---@param etype integer
---@param duration number
---@param luaFunc? function
---@return Tween
function CMotionHelper:Scale(go, endvalue, etype, duration, luaFunc) end

---Size delta of a UI object, never reversed; `luaFunc(go)` at the end.
---@param go? SceneObject
---@param endValue Vector2
---@param etype integer
---@param duration number
---@param luaFunc? function
---@return Tween
function CMotionHelper:DOSizeDelta(go, endValue, etype, duration, luaFunc) end

---Shakes the position by up to `strength` on every axis, fading out.
---@param go? SceneObject
---@param duration number
---@param strength number
---@return Tween
function CMotionHelper:ShakePos(go, duration, strength) end

---Shakes the rotation by up to `strength` degrees on every axis, fading out.
---@param go? SceneObject
---@param duration number
---@param strength number
---@return Tween
function CMotionHelper:ShakeRotate(go, duration, strength) end

---Slides a scroll view's content: anchored x to -`position` (`direction` not 0) or anchored y to `position` (0), default ease; `luaFunc()` at the end.
---@param rtContent? RectTransform
---@param direction integer
---@param position number
---@param time number
---@param luaFunc? function
function CMotionHelper:ScrollRectSlideTo(rtContent, direction, position, time, luaFunc) end

---Value of the object's slider; `luaFunc(go)` at the end.
---@param go? SceneObject
---@param endValue number
---@param duration number
---@param luaFunc? function
---@return Tween
function CMotionHelper:DoValue(go, endValue, duration, luaFunc) end

---Types `to` into the object's text; characters not yet typed show random digits; `rich` keeps the text component's own tags whole. `luaFunc(go)`, then kill.
---@param go? SceneObject
---@param to string
---@param duration number
---@param luaFunc? function
---@param rich? boolean
---@return Tween
function CMotionHelper:Text(go, to, duration, luaFunc, rich) end

---Types `to` with ease `ease`, characters not yet typed hidden; `luaFunc(go)`, then kill. nil, and nothing started, when the object has no text.
---@param go? SceneObject
---@param to string
---@param duration number
---@param luaFunc? function
---@param rich boolean
---@param ease integer
---@return Tween?
function CMotionHelper:ChineseText(go, to, duration, luaFunc, rich, ease) end

---A free number from `start` to `final`; `updateFunc(final)` once, at the end.
---@param start number
---@param final number
---@param duration number
---@param updateFunc? function
---@return Tween
function CMotionHelper:Number(start, final, duration, updateFunc) end

---A timer of `duration` seconds: `luaFunc()` at the end, then kill.
---@param args integer
---@param duration number
---@param luaFunc? function
---@return Tween
function CMotionHelper:Empty(args, duration, luaFunc) end

---The object and every descendant with an image or text: alpha 1 at once, then to 0.
---@param go? SceneObject
---@param duration number
function CMotionHelper:FadeOut(go, duration) end

---As FadeOut after `delay`; `luaFunc(object)` for each faded object at its end.
---@param go? SceneObject
---@param duration number
---@param delay number
---@param luaFunc? function
function CMotionHelper:FadeOutDelay(go, duration, delay, luaFunc) end

---The object and every descendant with an image or text: alpha 0 at once, then to 1.
---@param go? SceneObject
---@param duration number
function CMotionHelper:FadeIn(go, duration) end

---Alpha of the object's canvas group after `delay`; `luaFunc(go)`, then kill.
---@param go? SceneObject
---@param to number
---@param duration number
---@param delay? number
---@param luaFunc? function
---@return Tween
function CMotionHelper:FadeGroup(go, to, duration, delay, luaFunc) end

---Colour of the object's image, else its text, after `delay`; `luaFunc(go)`, then kill.
---@param go? SceneObject
---@param col Color
---@param duration number
---@param luaFunc? function
---@param delay? number
---@return Tween
function CMotionHelper:TweenColor(go, col, duration, luaFunc, delay) end

---As TweenColor with `loopNum` loops of type `lType`; `luaFunc(go)` at the end.
---@param go? SceneObject
---@param col Color
---@param duration number
---@param loopNum integer
---@param luaFunc? function
---@param delay? number
---@param lType? integer
---@return Tween
function CMotionHelper:TweenColorLoop(go, col, duration, loopNum, luaFunc, delay, lType) end

---Alpha of the object's image, else its text, after `delay`; `luaFunc(go)`, then kill.
---@param go? SceneObject
---@param to number
---@param duration number
---@param luaFunc? function
---@param delay? number
---@return Tween
function CMotionHelper:Fade(go, to, duration, luaFunc, delay) end

---As Fade with `loopNum` Yoyo loops; `luaFunc(go)`, then kill.
---@param go? SceneObject
---@param to number
---@param duration number
---@param loopNum integer
---@param delay? number
---@param luaFunc? function
---@return Tween
function CMotionHelper:FadeLoop(go, to, duration, loopNum, delay, luaFunc) end

---Has no effect: every tween goes on.
---@param go? SceneObject
function CMotionHelper:Pause(go) end

---Kills every tween without completing it (no callbacks).
function CMotionHelper:KillAll() end

---Kills, without completing, every tween of the object's transform (not colour, alpha, text or value tweens).
---@param go? SceneObject
function CMotionHelper:KillAllTransTween(go) end

---Kills `tw` without completing it when it is still active.
---@param tw? Tween
function CMotionHelper:Kill(tw) end
