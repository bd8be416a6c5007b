// The scripts' one-call front to the tweening library: each operation starts one tween (or a
// small group) on a scene object with the settings a game screen needs, and optionally calls a
// script function when it completes. The class holds nothing; the tweens live in the library.
//
// Conventions of the operations:
//   etype / eType   ease number (0 Unset picks the library's default ease)
//   lType           loop type number: 0 Restart, 1 Yoyo, 2 Incremental; loop counts of -1 run
//                   for ever
//   isFrom          reverse: the target jumps to the given value and tweens back to where it was
//   luaFunc         optional; skipped when absent or released. "call" operations call it with
//                   the scene object when the tween completes; "call, kill" operations then kill
//                   the tween if it is still active.
// A bad argument (no scene object, no rect or graphic where one is needed) throws
// std::invalid_argument. A script error inside a callback is written to the error log.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/lua/LuaRef.h"
#include "platform/tween/TweenRef.h"

namespace vantrel::anim {

/// @brief The tween facade for the scripts.
class CMotionHelper {
  public:
    using SceneObjectPtr = std::shared_ptr<engine::SceneObject>;
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using TweenRef = tween::TweenRef;

    // Moves, rotations, scales and sizes.

    /// @brief World position to `endvalue`; call, kill.
    TweenRef MoveXYZ(const SceneObjectPtr& go, Vector3 endvalue, int etype, float duration,
                     const lua::LuaFunction& luaFunc, bool isFrom = false) const;
    /// @brief As MoveXYZ after `delay` seconds; call.
    TweenRef DelayMoveXYZ(const SceneObjectPtr& go, Vector3 endvalue, int etype, float duration,
                          float delay, const lua::LuaFunction& luaFunc, bool isFrom = false) const;
    /// @brief Local position to `endvalue`; call, kill.
    TweenRef LocalMove(const SceneObjectPtr& go, Vector3 endvalue, int etype, float duration,
                       const lua::LuaFunction& luaFunc, bool isFrom = false) const;
    /// @brief As LocalMove after `delay` seconds; call.
    TweenRef DelayLocalMove(const SceneObjectPtr& go, Vector3 endvalue, int etype, float duration,
                            float delay, const lua::LuaFunction& luaFunc,
                            bool isFrom = false) const;
    /// @brief As LocalMove with `loopNum` loops of type `lType`; call, kill.
    TweenRef LocalMoveLoop(const SceneObjectPtr& go, Vector3 endvalue, int etype, float duration,
                           const lua::LuaFunction& luaFunc, int loopNum, bool isFrom = false,
                           int lType = 1) const;
    /// @brief World position (default ease) and, in a sequence eased by `etype`, local scale,
    /// both over `duration`; then the callback and a kill of the move tween. Returns the move.
    TweenRef MoveAndScale(const SceneObjectPtr& go, Vector3 moveValue, Vector3 scaleValue,
                          float duration, int etype, const lua::LuaFunction& luaFunc) const;
    /// @brief Hides `go`, pops it in at `delayTimer1` + 0.25 s (scale 1.2 to 1 over
    /// `delayTimer2`), flies it along the curve through the three points from `delayTimer1`
    /// for 1 s, and calls back at `delayTimer1` + 0.25 s + `delayTimer2`. Returns the waiting
    /// tween.
    TweenRef FlyXYZ(const SceneObjectPtr& go, Vector3 startvalue, Vector3 centrevalue,
                    Vector3 endvalue, float delayTimer1, float delayTimer2, int etype,
                    const lua::LuaFunction& luaFunc) const;
    /// @brief World rotation to Euler angles, the shortest way, after `delay`, Yoyo loops; call.
    TweenRef RotateLoopDelay(const SceneObjectPtr& go, Vector3 endValue, int eType, float duration,
                             int loopNum, const lua::LuaFunction& luaFunc, float delay) const;
    /// @brief World rotation, shortest way, auto-kill, Restart loops; call.
    TweenRef RotateLoop(const SceneObjectPtr& go, Vector3 endValue, int eType, float duration,
                        int loopNum, const lua::LuaFunction& luaFunc) const;
    /// @brief World rotation, shortest way, auto-kill; call, kill.
    TweenRef Rotate(const SceneObjectPtr& go, Vector3 endValue, int eType, float duration,
                    const lua::LuaFunction& luaFunc) const;
    /// @brief World rotation angle by angle (beyond 360 degrees: extra turns); call, kill.
    TweenRef RotateFastBeyond360(const SceneObjectPtr& go, Vector3 endValue, int eType,
                                 float duration, const lua::LuaFunction& luaFunc) const;
    /// @brief Local rotation, shortest way, auto-kill; call, kill.
    TweenRef LocalRotate(const SceneObjectPtr& go, Vector3 endValue, int eType, float duration,
                         const lua::LuaFunction& luaFunc) const;
    /// @brief World rotation to a quaternion, auto-kill; call, kill.
    TweenRef RotateQuaternion(const SceneObjectPtr& go, engine::Quaternion endValue, int eType,
                              float duration, const lua::LuaFunction& luaFunc) const;
    /// @brief Rect's anchored position; call, kill.
    TweenRef Move(const SceneObjectPtr& go, Vector2 endvalue, int etype, float duration,
                  const lua::LuaFunction& luaFunc, bool isFrom = false) const;
    /// @brief A free value from `start` to `end`, Linear, after `delay`, with loops;
    /// `luaFunc(value)` on every update. `go` is not used.
    TweenRef LoopTween(const SceneObjectPtr& go, float start, float end, float duration,
                       float delay, int loopNum = 0, int loopType = 1, bool isFrom = false,
                       const lua::LuaFunction& luaFunc = {}) const;
    /// @brief Rect's size delta; call.
    TweenRef Size(const SceneObjectPtr& go, Vector2 endvalue, int etype, float duration,
                  const lua::LuaFunction& luaFunc, bool isFrom = false) const;
    /// @brief Local scale after `delay`; call, kill.
    TweenRef ScaleXYZ(const SceneObjectPtr& go, Vector3 endvalue, int etype, float duration,
                      float delay, const lua::LuaFunction& luaFunc) const;
    /// @brief As ScaleXYZ with `loopNum` loops of type `lType`; call, kill.
    TweenRef ScaleXYZLoop(const SceneObjectPtr& go, Vector3 endvalue, int etype, float duration,
                          float delay, int loopNum, const lua::LuaFunction& luaFunc,
                          int lType = 1) const;
    /// @brief Rect's local scale to (x, y, 0); call.
    TweenRef Scale(const SceneObjectPtr& go, Vector2 endvalue, int etype, float duration,
                   const lua::LuaFunction& luaFunc) const;
    /// @brief Rect's size delta, never reversed; call.
    TweenRef DOSizeDelta(const SceneObjectPtr& go, Vector2 endValue, int etype, float duration,
                         const lua::LuaFunction& luaFunc) const;
    /// @brief Shake of the position, `strength` on every axis, fading out.
    TweenRef ShakePos(const SceneObjectPtr& go, float duration, float strength) const;
    /// @brief Shake of the rotation, `strength` degrees on every axis, fading out.
    TweenRef ShakeRotate(const SceneObjectPtr& go, float duration, float strength) const;
    /// @brief A scroll view's content: anchored x to -`position` (`direction` not 0) or
    /// anchored y to `position` (0), default ease; `luaFunc()` at the end.
    void ScrollRectSlideTo(engine::RectTransform* rtContent, int direction, float position,
                           float time, const lua::LuaFunction& luaFunc = {}) const;

    // Values, texts and colours.

    /// @brief Slider value; call.
    TweenRef DoValue(const SceneObjectPtr& go, float endValue, float duration,
                     const lua::LuaFunction& luaFunc) const;
    /// @brief Types `to` into go's text, unrevealed characters shown as random digits; call,
    /// kill.
    TweenRef Text(const SceneObjectPtr& go, const std::string& to, float duration,
                  const lua::LuaFunction& luaFunc, bool rich = true) const;
    /// @brief Types `to` into go's text with ease `ease`, unrevealed characters hidden; call,
    /// kill. Nothing (nullopt) when go has no text component.
    std::optional<TweenRef> ChineseText(const SceneObjectPtr& go, const std::string& to,
                                        float duration, const lua::LuaFunction& luaFunc, bool rich,
                                        int ease) const;
    /// @brief A free value from `start` to `final`; `updateFunc(final)` once at the end.
    TweenRef Number(float start, float final, float duration,
                    const lua::LuaFunction& updateFunc) const;
    /// @brief A timer of `duration` seconds; `luaFunc()` at the end, then kill.
    TweenRef Empty(int args, float duration, const lua::LuaFunction& luaFunc) const;
    /// @brief go and every descendant with a graphic: alpha set to 1, then tweened to 0.
    void FadeOut(const SceneObjectPtr& go, float duration) const;
    /// @brief As FadeOut, each after `delay`; `luaFunc(object)` per faded object, then kill.
    void FadeOutDelay(const SceneObjectPtr& go, float duration, float delay,
                      const lua::LuaFunction& luaFunc) const;
    /// @brief go and every descendant with a graphic: alpha set to 0, then tweened to 1.
    void FadeIn(const SceneObjectPtr& go, float duration) const;
    /// @brief Alpha of go's canvas group after `delay`; call, kill.
    TweenRef FadeGroup(const SceneObjectPtr& go, float to, float duration, float delay = 0.0f,
                       const lua::LuaFunction& luaFunc = {}) const;
    /// @brief Colour of go's graphic after `delay`; call, kill.
    TweenRef TweenColor(const SceneObjectPtr& go, engine::Color col, float duration,
                        const lua::LuaFunction& luaFunc, float delay = 0.0f) const;
    /// @brief As TweenColor with `loopNum` loops of type `lType`; call.
    TweenRef TweenColorLoop(const SceneObjectPtr& go, engine::Color col, float duration,
                            int loopNum, const lua::LuaFunction& luaFunc, float delay = 0.0f,
                            int lType = 1) const;
    /// @brief Alpha of go's graphic after `delay`; call, kill.
    TweenRef Fade(const SceneObjectPtr& go, float to, float duration,
                  const lua::LuaFunction& luaFunc, float delay = 0.0f) const;
    /// @brief As Fade with `loopNum` Yoyo loops; call, kill.
    TweenRef FadeLoop(const SceneObjectPtr& go, float to, float duration, int loopNum,
                      float delay = 0.0f, const lua::LuaFunction& luaFunc = {}) const;

    // Control.

    /// @brief Has no effect.
    void Pause(const SceneObjectPtr& go) const;
    /// @brief Kills every tween of the library without completing it.
    void KillAll() const;
    /// @brief Kills, without completing, every tween of go's transform.
    void KillAllTransTween(const SceneObjectPtr& go) const;
    /// @brief Kills `tw` without completing it when it is still active.
    void Kill(const TweenRef* tw) const;
};

}  // namespace vantrel::anim
