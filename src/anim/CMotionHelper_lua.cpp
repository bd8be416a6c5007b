// Script bindings of the tween facade: `CMotionHelper.new()` and colon calls.
#include "anim/AnimBindings.h"
#include "anim/CMotionHelper.h"
#include "platform/lua/LuaClass.h"

namespace vantrel::anim {

// Builds the script-side `CMotionHelper` class in one chained expression: a constructor without
// arguments, then one entry per facade operation, each tying a script name to a member function
// pointer, with the text that follows describing that entry. A member function pointer carries no
// C++ default arguments, so `lua::Defaults` restates those of the class declaration for the last
// parameters, in declaration order; `LocalMoveLoop` gets (false, 1), meaning `isFrom` false and
// `lType` 1, Yoyo. A default changed in only one of the two places makes C++ and script callers
// behave differently. The `Tween` bindings must already be registered with `state`, because most
// operations return such values.
void detail::RegisterMotionHelperBindings(lua::LuaState& state) {
    using H = CMotionHelper;
    // An empty function reference, the counterpart of the `= {}` defaults in the class
    // declaration. It fills the trailing `luaFunc` of `LoopTween`, `ScrollRectSlideTo`,
    // `FadeGroup` and `FadeLoop`, so a script may leave the callback out there, and the operations
    // skip a callback that is absent. For `FadeGroup`, the pair (0.0f, none) covers `delay` and
    // `luaFunc`, so `go`, `to` and `duration` are enough. Where `luaFunc` has no default in the
    // declaration, as in `MoveXYZ`, the defaults cover only the parameters after it, here
    // `isFrom`. Argument order differs between similar operations: `Fade` takes `luaFunc` before
    // `delay`, `FadeLoop` after it.
    const lua::LuaFunction none;
    lua::Class<H>(state, "CMotionHelper")
        .Doc(
            "One-call tweens for game screens. `etype` is an `Ease` number, `lType` a "
            "`LoopType` number, loop counts of -1 run for ever; `luaFunc` is optional. Returned "
            "tweens may be kept for `Kill` and the `Tween` controls.")
        .Constructor<>()
        .Doc("A helper; it holds nothing, so any one starts the same tweens.")
        .Method("MoveXYZ", &H::MoveXYZ, lua::Defaults(false))
        .Doc("World position to `endvalue`; at the end `luaFunc(go)`, then kill.",
             "go, endvalue, etype, duration, luaFunc, isFrom")
        .Method("DelayMoveXYZ", &H::DelayMoveXYZ, lua::Defaults(false))
        .Doc("As MoveXYZ, starting after `delay` seconds; at the end `luaFunc(go)`.",
             "go, endvalue, etype, duration, delay, luaFunc, isFrom")
        .Method("LocalMove", &H::LocalMove, lua::Defaults(false))
        .Doc("Local position to `endvalue`; at the end `luaFunc(go)`, then kill.",
             "go, endvalue, etype, duration, luaFunc, isFrom")
        .Method("DelayLocalMove", &H::DelayLocalMove, lua::Defaults(false))
        .Doc("As LocalMove, starting after `delay` seconds; at the end `luaFunc(go)`.",
             "go, endvalue, etype, duration, delay, luaFunc, isFrom")
        .Method("LocalMoveLoop", &H::LocalMoveLoop, lua::Defaults(false, 1))
        .Doc("As LocalMove with `loopNum` loops of type `lType` (Yoyo by default).",
             "go, endvalue, etype, duration, luaFunc, loopNum, isFrom, lType")
        .Method("MoveAndScale", &H::MoveAndScale)
        .Doc(
            "World position (default ease) and local scale (ease `etype`) together; at the "
            "end `luaFunc(go)`, then kill the move. Returns the move tween.",
            "go, moveValue, scaleValue, duration, etype, luaFunc")
        .Method("FlyXYZ", &H::FlyXYZ)
        .Doc(
            "Hides `go` and flies it in: along the curve through the three points for 1 s "
            "from `delayTimer1`; shown at `delayTimer1` + 0.25 s, scaling from 1.2 to 1 over "
            "`delayTimer2`; `luaFunc(go)` at `delayTimer1` + 0.25 s + `delayTimer2`. Returns "
            "the waiting tween.",
            "go, startvalue, centrevalue, endvalue, delayTimer1, delayTimer2, etype, luaFunc")
        .Method("RotateLoopDelay", &H::RotateLoopDelay)
        .Doc(
            "World rotation to Euler angles the shortest way after `delay`, Yoyo loops; "
            "`luaFunc(go)` at the end.",
            "go, endValue, eType, duration, loopNum, luaFunc, delay")
        .Method("RotateLoop", &H::RotateLoop)
        .Doc("World rotation the shortest way, Restart loops; `luaFunc(go)` at the end.",
             "go, endValue, eType, duration, loopNum, luaFunc")
        .Method("Rotate", &H::Rotate)
        .Doc("World rotation the shortest way; `luaFunc(go)`, then kill.",
             "go, endValue, eType, duration, luaFunc")
        .Method("RotateFastBeyond360", &H::RotateFastBeyond360)
        .Doc(
            "World rotation angle by angle: beyond 360 degrees makes extra turns; "
            "`luaFunc(go)`, then kill.",
            "go, endValue, eType, duration, luaFunc")
        .Method("LocalRotate", &H::LocalRotate)
        .Doc("Local rotation the shortest way; `luaFunc(go)`, then kill.",
             "go, endValue, eType, duration, luaFunc")
        .Method("RotateQuaternion", &H::RotateQuaternion)
        .Doc("World rotation to a quaternion; `luaFunc(go)`, then kill.",
             "go, endValue, eType, duration, luaFunc")
        .Method("Move", &H::Move, lua::Defaults(false))
        .Doc("Anchored position of a UI object; `luaFunc(go)`, then kill.",
             "go, endvalue, etype, duration, luaFunc, isFrom")
        .Method("LoopTween", &H::LoopTween, lua::Defaults(0, 1, false, none))
        .Doc(
            "A free number from `start` to `end`, Linear, after `delay`, with loops; "
            "`luaFunc(value)` on every update and nothing at the end. `go` is not used.",
            "go, start, end, duration, delay, loopNum, loopType, isFrom, luaFunc")
        .Method("Size", &H::Size, lua::Defaults(false))
        .Doc("Size delta of a UI object; `luaFunc(go)` at the end.",
             "go, endvalue, etype, duration, luaFunc, isFrom")
        .Method("ScaleXYZ", &H::ScaleXYZ)
        .Doc("Local scale after `delay`; `luaFunc(go)`, then kill.",
             "go, endvalue, etype, duration, delay, luaFunc")
        .Method("ScaleXYZLoop", &H::ScaleXYZLoop, lua::Defaults(1))
        .Doc("As ScaleXYZ with `loopNum` loops of type `lType` (Yoyo by default).",
             "go, endvalue, etype, duration, delay, loopNum, luaFunc, lType")
        .Method("Scale", &H::Scale)
        .Doc("Local scale of a UI object to (x, y, 0); `luaFunc(go)` at the end.",
             "go, endvalue, etype, duration, luaFunc")
        .Method("DOSizeDelta", &H::DOSizeDelta)
        .Doc("Size delta of a UI object, never reversed; `luaFunc(go)` at the end.",
             "go, endValue, etype, duration, luaFunc")
        .Method("ShakePos", &H::ShakePos)
        .Doc("Shakes the position by up to `strength` on every axis, fading out.",
             "go, duration, strength")
        .Method("ShakeRotate", &H::ShakeRotate)
        .Doc("Shakes the rotation by up to `strength` degrees on every axis, fading out.",
             "go, duration, strength")
        .Method("ScrollRectSlideTo", &H::ScrollRectSlideTo, lua::Defaults(none))
        .Doc(
            "Slides a scroll view's content: anchored x to -`position` (`direction` not 0) "
            "or anchored y to `position` (0), default ease; `luaFunc()` at the end.",
            "rtContent, direction, position, time, luaFunc")
        .Method("DoValue", &H::DoValue)
        .Doc("Value of the object's slider; `luaFunc(go)` at the end.",
             "go, endValue, duration, luaFunc")
        .Method("Text", &H::Text, lua::Defaults(true))
        .Doc(
            "Types `to` into the object's text; characters not yet typed show random digits; "
            "`rich` keeps the text component's own tags whole. `luaFunc(go)`, then kill.",
            "go, to, duration, luaFunc, rich")
        .Method("ChineseText", &H::ChineseText)
        .Doc(
            "Types `to` with ease `ease`, characters not yet typed hidden; `luaFunc(go)`, then "
            "kill. nil, and nothing started, when the object has no text.",
            "go, to, duration, luaFunc, rich, ease")
        .Method("Number", &H::Number)
        .Doc("A free number from `start` to `final`; `updateFunc(final)` once, at the end.",
             "start, final, duration, updateFunc")
        .Method("Empty", &H::Empty)
        .Doc("A timer of `duration` seconds: `luaFunc()` at the end, then kill.",
             "args, duration, luaFunc")
        .Method("FadeOut", &H::FadeOut)
        .Doc(
            "The object and every descendant with an image or text: alpha 1 at once, then "
            "to 0.",
            "go, duration")
        .Method("FadeOutDelay", &H::FadeOutDelay)
        .Doc("As FadeOut after `delay`; `luaFunc(object)` for each faded object at its end.",
             "go, duration, delay, luaFunc")
        .Method("FadeIn", &H::FadeIn)
        .Doc(
            "The object and every descendant with an image or text: alpha 0 at once, then "
            "to 1.",
            "go, duration")
        .Method("FadeGroup", &H::FadeGroup, lua::Defaults(0.0f, none))
        .Doc("Alpha of the object's canvas group after `delay`; `luaFunc(go)`, then kill.",
             "go, to, duration, delay, luaFunc")
        .Method("TweenColor", &H::TweenColor, lua::Defaults(0.0f))
        .Doc(
            "Colour of the object's image, else its text, after `delay`; `luaFunc(go)`, then "
            "kill.",
            "go, col, duration, luaFunc, delay")
        .Method("TweenColorLoop", &H::TweenColorLoop, lua::Defaults(0.0f, 1))
        .Doc("As TweenColor with `loopNum` loops of type `lType`; `luaFunc(go)` at the end.",
             "go, col, duration, loopNum, luaFunc, delay, lType")
        .Method("Fade", &H::Fade, lua::Defaults(0.0f))
        .Doc(
            "Alpha of the object's image, else its text, after `delay`; `luaFunc(go)`, then "
            "kill.",
            "go, to, duration, luaFunc, delay")
        .Method("FadeLoop", &H::FadeLoop, lua::Defaults(0.0f, none))
        .Doc("As Fade with `loopNum` Yoyo loops; `luaFunc(go)`, then kill.",
             "go, to, duration, loopNum, delay, luaFunc")
        .Method("Pause", &H::Pause)
        .Doc("Has no effect: every tween goes on.", "go")
        .Method("KillAll", &H::KillAll)
        .Doc("Kills every tween without completing it (no callbacks).")
        .Method("KillAllTransTween", &H::KillAllTransTween)
        .Doc(
            "Kills, without completing, every tween of the object's transform (not colour, "
            "alpha, text or value tweens).",
            "go")
        .Method("Kill", &H::Kill)
        .Doc("Kills `tw` without completing it when it is still active.", "tw");
}

}  // namespace vantrel::anim
