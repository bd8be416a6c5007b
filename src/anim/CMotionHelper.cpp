// The tween facade: each operation sets up one library tween (or a small group) and its
// completion step.
#include "anim/CMotionHelper.h"

#include <stdexcept>
#include <utility>

#include "anim/ScriptCallback.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Shake.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TextTyping.h"
#include "platform/tween/TweenManager.h"

namespace vantrel::anim {

namespace {

using tween::Tween;
using tween::TweenRef;

// What a tween does when it completes.
enum class Done { Call, CallKill };

tween::Ease EaseOf(int number) {
    return tween::EaseFromNumber(number);
}

// Only 0 to 2 reach the cast; a script number outside that range, such as -1 or 3, falls back to
// Restart instead of becoming an invalid enum value.
tween::LoopType LoopTypeOf(int number) {
    return number >= 0 && number <= 2 ? static_cast<tween::LoopType>(number)
                                      : tween::LoopType::Restart;
}

// `op` goes into the message so that a script error names the operation. Callers pass the result
// straight into the tween call, so a missing object throws before any tween is started.
engine::SceneObject& Require(const CMotionHelper::SceneObjectPtr& go, const char* op) {
    if (engine::IsNull(go)) {
        throw std::invalid_argument(std::string(op) + " needs a scene object");
    }
    return *go;
}

// Require runs first, so a missing object and an object without a rect transform give different
// messages.
engine::RectTransform& RequireRect(const CMotionHelper::SceneObjectPtr& go, const char* op) {
    engine::RectTransform* rect = Require(go, op).rectTransform();
    if (rect == nullptr) {
        throw std::invalid_argument(std::string(op) + " needs a UI object with a rect transform");
    }
    return *rect;
}

// The image of `o`, else its text component (a rich text counts as one), else null.
std::shared_ptr<engine::ui::Graphic> GraphicOf(const engine::SceneObject& o) {
    if (auto image = o.GetComponent<engine::ui::Image>()) {
        return image;
    }
    return o.GetComponent<engine::ui::Text>();
}

// The local shared pointer ends with this call, so the returned reference is good only while
// something else, normally the scene object, owns the component.
engine::ui::Graphic& RequireGraphic(const CMotionHelper::SceneObjectPtr& go, const char* op) {
    auto graphic = GraphicOf(Require(go, op));
    if (!graphic) {
        throw std::invalid_argument(std::string(op) + " needs an object with an image or a text");
    }
    return *graphic;
}

// Attaches the completion step: `luaFunc(go)`, then for CallKill a kill of the tween itself.
TweenRef Finish(Tween& t, const CMotionHelper::SceneObjectPtr& go, const lua::LuaFunction& luaFunc,
                Done done) {
    const TweenRef self(&t);
    // The callback outlives the caller's references, so it holds its own copies of `go` and
    // `luaFunc`, and reaches the tween through a TweenRef.
    t.OnComplete([go, luaFunc, self, done] {
        CallScript(luaFunc, go);
        // The kill comes after the script call, so the script runs before this step ends the
        // tween. With Done::Call, what happens to the completed tween is left to the library's own
        // settings.
        if (done == Done::CallKill) {
            self.Kill();
        }
    });
    return self;
}

// Callers apply this after the ease, delay and loops are set and before the callback is attached;
// with `isFrom` false the tween stays as it was built.
void Reverse(Tween& t, bool isFrom) {
    if (isFrom) {
        t.From();
    }
}

// The shared part of the recursive fades: `alpha` at once, then a tween to 1 - alpha.
void FadeTree(engine::SceneObject& o, float alpha, float duration, const float* delay,
              const lua::LuaFunction* luaFunc) {
    // Stays null for an object without an image or text; such an object gets no tween and no
    // callback, but its children are still visited.
    Tween* started = nullptr;
    if (auto graphic = GraphicOf(o)) {
        engine::Color c = graphic->color();
        c.a = alpha;
        graphic->SetColor(c);
        // The end is the opposite of the start: `alpha` 1 fades from opaque to 0, and `alpha` 0
        // fades from transparent to 1. The colour was set just before, so the alpha the object had
        // earlier doesn't matter.
        started = &tween::AlphaTo(*graphic, 1.0f - alpha, duration);
        // Only the tween is delayed. The starting alpha above is applied immediately, so a
        // half-transparent image in a delayed fade-out turns opaque at the call, not when the
        // delay ends.
        if (delay != nullptr) {
            started->SetDelay(*delay);
        }
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        if (auto child = o.GetChild(i)) {
            FadeTree(*child, alpha, duration, delay, luaFunc);
        }
    }
    // Each object with a graphic gets its own completion step and passes itself, not the root, to
    // the script. A panel image with two text children therefore calls `luaFunc` three times.
    if (started != nullptr && luaFunc != nullptr) {
        Finish(*started, o.shared_from_this(), *luaFunc, Done::CallKill);
    }
}

}  // namespace

// The plain form of an operation: check the object, start one library tween, shape it, attach the
// completion step and return a handle to that same tween. This one moves in world space, where
// LocalMove uses the local position.
TweenRef CMotionHelper::MoveXYZ(const SceneObjectPtr& go, Vector3 endvalue, int etype,
                                float duration, const lua::LuaFunction& luaFunc,
                                bool isFrom) const {
    Tween& t = tween::MoveTo(Require(go, "MoveXYZ").transform(), endvalue, duration);
    t.SetEase(EaseOf(etype));
    Reverse(t, isFrom);
    return Finish(t, go, luaFunc, Done::CallKill);
}

// Unlike MoveXYZ, completion only calls the script and doesn't kill the tween. Keep that
// difference in mind before merging the two.
TweenRef CMotionHelper::DelayMoveXYZ(const SceneObjectPtr& go, Vector3 endvalue, int etype,
                                     float duration, float delay, const lua::LuaFunction& luaFunc,
                                     bool isFrom) const {
    Tween& t = tween::MoveTo(Require(go, "DelayMoveXYZ").transform(), endvalue, duration);
    t.SetEase(EaseOf(etype)).SetDelay(delay);
    Reverse(t, isFrom);
    return Finish(t, go, luaFunc, Done::Call);
}

TweenRef CMotionHelper::LocalMove(const SceneObjectPtr& go, Vector3 endvalue, int etype,
                                  float duration, const lua::LuaFunction& luaFunc,
                                  bool isFrom) const {
    Tween& t = tween::LocalMoveTo(Require(go, "LocalMove").transform(), endvalue, duration);
    t.SetEase(EaseOf(etype));
    Reverse(t, isFrom);
    return Finish(t, go, luaFunc, Done::CallKill);
}

TweenRef CMotionHelper::DelayLocalMove(const SceneObjectPtr& go, Vector3 endvalue, int etype,
                                       float duration, float delay, const lua::LuaFunction& luaFunc,
                                       bool isFrom) const {
    Tween& t = tween::LocalMoveTo(Require(go, "DelayLocalMove").transform(), endvalue, duration);
    t.SetEase(EaseOf(etype)).SetDelay(delay);
    Reverse(t, isFrom);
    return Finish(t, go, luaFunc, Done::Call);
}

// The script function hangs on the completion of the whole tween, not on the end of each loop. An
// `lType` outside 0 to 2 loops as Restart.
TweenRef CMotionHelper::LocalMoveLoop(const SceneObjectPtr& go, Vector3 endvalue, int etype,
                                      float duration, const lua::LuaFunction& luaFunc, int loopNum,
                                      bool isFrom, int lType) const {
    Tween& t = tween::LocalMoveTo(Require(go, "LocalMoveLoop").transform(), endvalue, duration);
    t.SetEase(EaseOf(etype)).SetLoops(loopNum, LoopTypeOf(lType));
    Reverse(t, isFrom);
    return Finish(t, go, luaFunc, Done::CallKill);
}

// The move runs by itself while a separate sequence holds the scale and the final callback. Both
// take `duration`, so the script is called as the two end together. `etype` is set on the
// sequence, not on the move.
TweenRef CMotionHelper::MoveAndScale(const SceneObjectPtr& go, Vector3 moveValue,
                                     Vector3 scaleValue, float duration, int etype,
                                     const lua::LuaFunction& luaFunc) const {
    engine::Transform& transform = Require(go, "MoveAndScale").transform();
    Tween& move = tween::MoveTo(transform, moveValue, duration);
    const TweenRef moveRef(&move);
    Tween& group = tween::TweenManager::Instance().Sequence();
    // No handle to the sequence leaves this method: the returned reference covers the move alone,
    // and killing it doesn't stop the scaling or the script call.
    group.SetLink(go)
        .Append(tween::ScaleTo(transform, scaleValue, duration))
        .SetEase(EaseOf(etype))
        .AppendCallback([go, luaFunc, moveRef] {
            CallScript(luaFunc, go);
            moveRef.Kill();
        });
    return moveRef;
}

// Runs two timelines side by side: a waiting tween that starts the flight, and a sequence that
// shows the object and reports the end. With `delayTimer1` 1 and `delayTimer2` 0.5, the flight
// starts at 1 s, the object appears at 1.25 s and the script is called at 1.75 s.
TweenRef CMotionHelper::FlyXYZ(const SceneObjectPtr& go, Vector3 startvalue, Vector3 centrevalue,
                               Vector3 endvalue, float delayTimer1, float delayTimer2, int etype,
                               const lua::LuaFunction& luaFunc) const {
    engine::SceneObject& object = Require(go, "FlyXYZ");
    // Hidden and shrunk to nothing until the sequence shows it, so the object isn't seen at its
    // old place while the first delay runs.
    object.SetActive(false);
    object.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    const tween::Ease ease = EaseOf(etype);

    // Scales from zero to zero, so it changes nothing visible and serves as a timer of
    // `delayTimer1` seconds whose completion starts the path.
    Tween& wait = tween::ScaleTo(object.transform(), {0.0f, 0.0f, 0.0f}, delayTimer1);
    const TweenRef waitRef(&wait);
    wait.OnComplete([go, startvalue, centrevalue, endvalue, ease] {
        const Vector3 path[] = {startvalue, centrevalue, endvalue};
        // The flight's 1.0f is fixed and follows neither delay, so the script call at the end of
        // the sequence isn't tied to the arrival at `endvalue`.
        tween::PathTo(go->transform(), path, 1.0f, 10).SetEase(ease);
    });

    Tween& group = tween::TweenManager::Instance().Sequence();
    // The extra 0.25 s lets the path tween take hold first, so the object is already on its way
    // when it becomes visible.
    group.SetLink(go)
        .AppendInterval(delayTimer1 + 0.25f)
        .AppendCallback([go, delayTimer2, ease] {
            go->SetActive(true);
            // Appears slightly too large and settles to normal size over `delayTimer2`, which is
            // also the interval the sequence waits before calling the script.
            go->transform().SetLocalScale({1.2f, 1.2f, 1.2f});
            tween::ScaleTo(go->transform(), Vector3::One(), delayTimer2).SetEase(ease);
        })
        .AppendInterval(delayTimer2)
        .AppendCallback([go, luaFunc, waitRef] {
            CallScript(luaFunc, go);
            waitRef.Kill();
        });
    // The handle refers to the waiting tween only; killing it reaches neither the sequence nor a
    // path tween that has already started.
    return waitRef;
}

// The loop type is fixed to Yoyo, while RotateLoop below uses Restart; scripts can't choose it in
// either.
TweenRef CMotionHelper::RotateLoopDelay(const SceneObjectPtr& go, Vector3 endValue, int eType,
                                        float duration, int loopNum,
                                        const lua::LuaFunction& luaFunc, float delay) const {
    Tween& t = tween::RotateTo(Require(go, "RotateLoopDelay").transform(), endValue, duration);
    t.SetEase(EaseOf(eType)).SetDelay(delay).SetLoops(loopNum, tween::LoopType::Yoyo);
    return Finish(t, go, luaFunc, Done::Call);
}

TweenRef CMotionHelper::RotateLoop(const SceneObjectPtr& go, Vector3 endValue, int eType,
                                   float duration, int loopNum,
                                   const lua::LuaFunction& luaFunc) const {
    Tween& t = tween::RotateTo(Require(go, "RotateLoop").transform(), endValue, duration);
    // Auto-kill is requested explicitly, which fits the Done::Call below: the completion step
    // itself doesn't kill the tween.
    t.SetEase(EaseOf(eType)).SetAutoKill(true).SetLoops(loopNum, tween::LoopType::Restart);
    return Finish(t, go, luaFunc, Done::Call);
}

TweenRef CMotionHelper::Rotate(const SceneObjectPtr& go, Vector3 endValue, int eType,
                               float duration, const lua::LuaFunction& luaFunc) const {
    Tween& t = tween::RotateTo(Require(go, "Rotate").transform(), endValue, duration);
    t.SetEase(EaseOf(eType)).SetAutoKill(true);
    return Finish(t, go, luaFunc, Done::CallKill);
}

// Differs from Rotate in passing a rotate mode, where Rotate leaves the library's default, and in
// not setting auto-kill itself.
TweenRef CMotionHelper::RotateFastBeyond360(const SceneObjectPtr& go, Vector3 endValue, int eType,
                                            float duration, const lua::LuaFunction& luaFunc) const {
    Tween& t = tween::RotateTo(Require(go, "RotateFastBeyond360").transform(), endValue, duration,
                               tween::RotateMode::Beyond360);
    t.SetEase(EaseOf(eType));
    return Finish(t, go, luaFunc, Done::CallKill);
}

TweenRef CMotionHelper::LocalRotate(const SceneObjectPtr& go, Vector3 endValue, int eType,
                                    float duration, const lua::LuaFunction& luaFunc) const {
    Tween& t = tween::LocalRotateTo(Require(go, "LocalRotate").transform(), endValue, duration);
    t.SetEase(EaseOf(eType)).SetAutoKill(true);
    return Finish(t, go, luaFunc, Done::CallKill);
}

// Takes the target as a quaternion instead of Euler angles, which selects another RotateTo
// overload; the rest matches Rotate.
TweenRef CMotionHelper::RotateQuaternion(const SceneObjectPtr& go, engine::Quaternion endValue,
                                         int eType, float duration,
                                         const lua::LuaFunction& luaFunc) const {
    Tween& t = tween::RotateTo(Require(go, "RotateQuaternion").transform(), endValue, duration);
    t.SetEase(EaseOf(eType)).SetAutoKill(true);
    return Finish(t, go, luaFunc, Done::CallKill);
}

// Moves the anchored position of a UI element, not the transform position, so an object without a
// rect transform is rejected with an exception.
TweenRef CMotionHelper::Move(const SceneObjectPtr& go, Vector2 endvalue, int etype, float duration,
                             const lua::LuaFunction& luaFunc, bool isFrom) const {
    Tween& t = tween::AnchorTo(RequireRect(go, "Move"), endvalue, duration);
    t.SetEase(EaseOf(etype));
    Reverse(t, isFrom);
    return Finish(t, go, luaFunc, Done::CallKill);
}

// Animates a bare number for the script to use. `go` is neither checked nor handed to the library,
// so it may be null, and the tween isn't tied to it.
TweenRef CMotionHelper::LoopTween(const SceneObjectPtr& /*go*/, float start, float end,
                                  float duration, float delay, int loopNum, int loopType,
                                  bool isFrom, const lua::LuaFunction& luaFunc) const {
    Tween& t = tween::TweenManager::Instance().StartFree(tween::Blend::Float, tween::Pack(start),
                                                         tween::Pack(end), duration);
    t.SetEase(tween::Ease::Linear).SetDelay(delay).SetLoops(loopNum, LoopTypeOf(loopType));
    Reverse(t, isFrom);
    Tween* self = &t;  // the callback lives no longer than the tween
    // The script gets the current value on each update, and there is no completion call. A single
    // float is packed into component 0: from 0 to 10 over 2 s, without delay or `isFrom`, it
    // reports about 5 after 1 s.
    t.OnUpdate([self, luaFunc] { CallScript(luaFunc, self->value()[0]); });
    return TweenRef(&t);
}

// Starts the same library tween as DOSizeDelta, with `isFrom` as the only addition.
TweenRef CMotionHelper::Size(const SceneObjectPtr& go, Vector2 endvalue, int etype, float duration,
                             const lua::LuaFunction& luaFunc, bool isFrom) const {
    Tween& t = tween::SizeTo(RequireRect(go, "Size"), endvalue, duration);
    t.SetEase(EaseOf(etype));
    Reverse(t, isFrom);
    return Finish(t, go, luaFunc, Done::Call);
}

// The delay is set unconditionally, so an undelayed scale passes 0.
TweenRef CMotionHelper::ScaleXYZ(const SceneObjectPtr& go, Vector3 endvalue, int etype,
                                 float duration, float delay,
                                 const lua::LuaFunction& luaFunc) const {
    Tween& t = tween::ScaleTo(Require(go, "ScaleXYZ").transform(), endvalue, duration);
    t.SetEase(EaseOf(etype)).SetDelay(delay);
    return Finish(t, go, luaFunc, Done::CallKill);
}

TweenRef CMotionHelper::ScaleXYZLoop(const SceneObjectPtr& go, Vector3 endvalue, int etype,
                                     float duration, float delay, int loopNum,
                                     const lua::LuaFunction& luaFunc, int lType) const {
    Tween& t = tween::ScaleTo(Require(go, "ScaleXYZLoop").transform(), endvalue, duration);
    t.SetEase(EaseOf(etype)).SetDelay(delay).SetLoops(loopNum, LoopTypeOf(lType));
    return Finish(t, go, luaFunc, Done::CallKill);
}

// The two-component target is widened with z = 0, so (2, 2) scales the object towards (2, 2, 0).
TweenRef CMotionHelper::Scale(const SceneObjectPtr& go, Vector2 endvalue, int etype, float duration,
                              const lua::LuaFunction& luaFunc) const {
    Tween& t = tween::ScaleTo(RequireRect(go, "Scale"), Vector3(endvalue, 0.0f), duration);
    t.SetEase(EaseOf(etype));
    return Finish(t, go, luaFunc, Done::Call);
}

TweenRef CMotionHelper::DOSizeDelta(const SceneObjectPtr& go, Vector2 endValue, int etype,
                                    float duration, const lua::LuaFunction& luaFunc) const {
    Tween& t = tween::SizeTo(RequireRect(go, "DOSizeDelta"), endValue, duration);
    t.SetEase(EaseOf(etype));
    return Finish(t, go, luaFunc, Done::Call);
}

// The same strength goes to all three axes. No script function is attached, so the returned handle
// is the caller's only link to the shake.
TweenRef CMotionHelper::ShakePos(const SceneObjectPtr& go, float duration, float strength) const {
    return TweenRef(&tween::ShakeOf(Require(go, "ShakePos").transform(),
                                    tween::ShakeTarget::LocalPosition, duration,
                                    {strength, strength, strength}));
}

TweenRef CMotionHelper::ShakeRotate(const SceneObjectPtr& go, float duration,
                                    float strength) const {
    return TweenRef(&tween::ShakeOf(Require(go, "ShakeRotate").transform(),
                                    tween::ShakeTarget::LocalRotation, duration,
                                    {strength, strength, strength}));
}

// A nonzero `direction` slides horizontally, with the sign flipped because content moves left to
// reveal what lies further right; 0 slides vertically. A position of 300 gives an anchored x of
// -300 or an anchored y of 300.
void CMotionHelper::ScrollRectSlideTo(engine::RectTransform* rtContent, int direction,
                                      float position, float time,
                                      const lua::LuaFunction& luaFunc) const {
    if (engine::IsNull(rtContent)) {
        throw std::invalid_argument("ScrollRectSlideTo needs a rect transform");
    }
    Tween& t = direction != 0 ? tween::AnchorXTo(*rtContent, -position, time)
                              : tween::AnchorYTo(*rtContent, position, time);
    // Captures only the script function, so the callback itself never touches `rtContent`. The
    // script gets no argument, and no handle is returned.
    t.OnComplete([luaFunc] { CallScript(luaFunc); });
}

// No ease is set here, so the slider moves with the library's default one.
TweenRef CMotionHelper::DoValue(const SceneObjectPtr& go, float endValue, float duration,
                                const lua::LuaFunction& luaFunc) const {
    auto slider = Require(go, "DoValue").GetComponent<engine::ui::Slider>();
    if (!slider) {
        throw std::invalid_argument("DoValue needs an object with a slider");
    }
    return Finish(tween::ValueTo(*slider, endValue, duration), go, luaFunc, Done::Call);
}

TweenRef CMotionHelper::Text(const SceneObjectPtr& go, const std::string& to, float duration,
                             const lua::LuaFunction& luaFunc, bool rich) const {
    auto text = Require(go, "Text").GetComponent<engine::ui::Text>();
    if (!text) {
        throw std::invalid_argument("Text needs an object with a text component");
    }
    // This mode and the one in ChineseText differ in how the part not yet typed is treated: Digits
    // here, Hidden there.
    Tween& t = tween::TypeText(*text, to, duration, {rich, tween::Untyped::Digits});
    return Finish(t, go, luaFunc, Done::CallKill);
}

std::optional<TweenRef> CMotionHelper::ChineseText(const SceneObjectPtr& go, const std::string& to,
                                                   float duration, const lua::LuaFunction& luaFunc,
                                                   bool rich, int ease) const {
    auto text = Require(go, "ChineseText").GetComponent<engine::ui::Text>();
    if (!text) {
        // A missing text component is an ordinary result here, not an error as in Text; a missing
        // scene object still throws in Require.
        return std::nullopt;
    }
    Tween& t = tween::TypeText(*text, to, duration, {rich, tween::Untyped::Hidden});
    t.SetEase(EaseOf(ease));
    return Finish(t, go, luaFunc, Done::CallKill);
}

// Unlike LoopTween, the script function is called once, on completion, with the value reached:
// from 0 to 10 it receives 10. The raw pointer is enough because the callback belongs to the tween
// it reads.
TweenRef CMotionHelper::Number(float start, float final, float duration,
                               const lua::LuaFunction& updateFunc) const {
    Tween& t = tween::TweenManager::Instance().StartFree(tween::Blend::Float, tween::Pack(start),
                                                         tween::Pack(final), duration);
    Tween* self = &t;
    t.OnComplete([self, updateFunc] { CallScript(updateFunc, self->value()[0]); });
    return TweenRef(&t);
}

// Works as a timer: start and end are the same value, so nothing changes and only the completion
// after `duration` counts. `args` sets that constant value and isn't passed to the script.
TweenRef CMotionHelper::Empty(int args, float duration, const lua::LuaFunction& luaFunc) const {
    const auto value = tween::Pack(static_cast<float>(args));
    Tween& t = tween::TweenManager::Instance().StartFree(tween::Blend::Int, value, value, duration);
    const TweenRef self(&t);
    t.OnComplete([luaFunc, self] {
        CallScript(luaFunc);
        self.Kill();
    });
    return self;
}

// Passing null for the delay and the script function means no delay and no completion step on any
// tween of the tree.
void CMotionHelper::FadeOut(const SceneObjectPtr& go, float duration) const {
    FadeTree(Require(go, "FadeOut"), 1.0f, duration, nullptr, nullptr);
}

// The addresses of the parameters are enough, because FadeTree reads both before it returns and
// Finish copies the script function into the callback. That function runs once for each graphic in
// the tree.
void CMotionHelper::FadeOutDelay(const SceneObjectPtr& go, float duration, float delay,
                                 const lua::LuaFunction& luaFunc) const {
    FadeTree(Require(go, "FadeOutDelay"), 1.0f, duration, &delay, &luaFunc);
}

// Makes every graphic in the tree transparent first, then brings it to full alpha, whatever alpha
// it had before.
void CMotionHelper::FadeIn(const SceneObjectPtr& go, float duration) const {
    FadeTree(Require(go, "FadeIn"), 0.0f, duration, nullptr, nullptr);
}

// One tween on the canvas group replaces the walk over the children that FadeOut and FadeIn make,
// and it starts from the group's present alpha instead of resetting it.
TweenRef CMotionHelper::FadeGroup(const SceneObjectPtr& go, float to, float duration, float delay,
                                  const lua::LuaFunction& luaFunc) const {
    auto group = Require(go, "FadeGroup").GetComponent<engine::ui::CanvasGroup>();
    if (!group) {
        throw std::invalid_argument("FadeGroup needs an object with a canvas group");
    }
    Tween& t = tween::AlphaTo(*group, to, duration);
    t.SetDelay(delay);
    return Finish(t, go, luaFunc, Done::CallKill);
}

TweenRef CMotionHelper::TweenColor(const SceneObjectPtr& go, engine::Color col, float duration,
                                   const lua::LuaFunction& luaFunc, float delay) const {
    Tween& t = tween::ColorTo(RequireGraphic(go, "TweenColor"), col, duration);
    t.SetDelay(delay);
    return Finish(t, go, luaFunc, Done::CallKill);
}

// Completion only calls the script, whereas TweenColor also kills its tween.
TweenRef CMotionHelper::TweenColorLoop(const SceneObjectPtr& go, engine::Color col, float duration,
                                       int loopNum, const lua::LuaFunction& luaFunc, float delay,
                                       int lType) const {
    Tween& t = tween::ColorTo(RequireGraphic(go, "TweenColorLoop"), col, duration);
    t.SetDelay(delay).SetLoops(loopNum, LoopTypeOf(lType));
    return Finish(t, go, luaFunc, Done::Call);
}

// Fades only this object's own image or text, from its present alpha; children are left alone,
// unlike in FadeOut.
TweenRef CMotionHelper::Fade(const SceneObjectPtr& go, float to, float duration,
                             const lua::LuaFunction& luaFunc, float delay) const {
    Tween& t = tween::AlphaTo(RequireGraphic(go, "Fade"), to, duration);
    t.SetDelay(delay);
    return Finish(t, go, luaFunc, Done::CallKill);
}

TweenRef CMotionHelper::FadeLoop(const SceneObjectPtr& go, float to, float duration, int loopNum,
                                 float delay, const lua::LuaFunction& luaFunc) const {
    Tween& t = tween::AlphaTo(RequireGraphic(go, "FadeLoop"), to, duration);
    t.SetDelay(delay).SetLoops(loopNum, tween::LoopType::Yoyo);
    return Finish(t, go, luaFunc, Done::CallKill);
}

void CMotionHelper::Pause(const SceneObjectPtr& /*go*/) const {}

// Goes through the shared tween manager and not a list kept here, so tweens started elsewhere
// through that manager are ended too.
void CMotionHelper::KillAll() const {
    tween::TweenManager::Instance().KillAll();
}

// Looks tweens up by the transform, not the scene object, because the transform is what the move,
// rotate and scale operations hand to the library.
void CMotionHelper::KillAllTransTween(const SceneObjectPtr& go) const {
    tween::TweenManager::Instance().KillTarget(&Require(go, "KillAllTransTween").transform());
}

// Null is ignored, so a caller left without a tween, for instance after ChineseText returned none,
// can still call this.
void CMotionHelper::Kill(const TweenRef* tw) const {
    if (tw != nullptr) {
        tw->Kill();
    }
}

}  // namespace vantrel::anim
