// Script bindings of the tweening library.
//
// Scripts hold tweens through "Tween" values (a TweenRef each): once the tween has ended and
// its pool slot went to another tween, every call on the old value does nothing and its state
// reads as ended. Settings and sequence building return the same tween for chaining.
#include <array>
#include <stdexcept>

#include "anim/AnimBindings.h"
#include "anim/ScriptCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/LuaClass.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenRef.h"

namespace vantrel::anim {

namespace {

using engine::SceneObject;
using tween::Tween;
using tween::TweenRef;
using SceneObjectPtr = std::shared_ptr<SceneObject>;

// The static class of the starters.
struct Tweens {};

// Exposes the tweening library to scripts as two enums, a class for tween handles and a static
// class of starters. A starter checks its scene object, starts a tween through the manager or a
// shortcut function, and hands back a TweenRef. Later calls on that value resolve the handle
// again, so a setting reaches the tween only while it is active. Script functions given as
// callbacks are stored inside the tween's closures, and their script errors go to the log instead
// of up through the stepping code. Wrong arguments from a script are reported by throwing
// std::invalid_argument.
constexpr std::array<const char*, tween::kLastEase + 1> kEaseNames = {
    "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash",
};

// Turns a script's number into the enum, checking the range first because static_cast would let
// any number through. So 1 gives Yoyo, while 3 or -1 throws. A new loop type needs this range, the
// message and the enum registration changed together.
tween::LoopType LoopTypeOf(int number) {
    if (number < 0 || number > 2) {
        throw std::invalid_argument("loop type must be 0 (Restart), 1 (Yoyo) or 2 (Incremental)");
    }
    return static_cast<tween::LoopType>(number);
}

// Turns the script's object argument into a reference, or throws before any tween has been
// created. The reference borrows from the caller's shared pointer and takes no ownership.
engine::SceneObject& Require(const SceneObjectPtr& go) {
    if (engine::IsNull(go)) {
        throw std::invalid_argument("needs a scene object");
    }
    return *go;
}

// Goes through Require first, so a missing object and an object without a rect transform give two
// different messages.
engine::RectTransform& RequireRect(const SceneObjectPtr& go) {
    engine::RectTransform* rect = Require(go).rectTransform();
    if (rect == nullptr) {
        throw std::invalid_argument("needs a UI object with a rect transform");
    }
    return *rect;
}

// Looks for an image first and for a text only when there is none, so on an object carrying both,
// the colour and alpha tweens change the image and leave the text alone.
engine::ui::Graphic& RequireGraphic(const SceneObjectPtr& go) {
    const SceneObject& o = Require(go);
    std::shared_ptr<engine::ui::Graphic> graphic = o.GetComponent<engine::ui::Image>();
    if (!graphic) {
        graphic = o.GetComponent<engine::ui::Text>();
    }
    if (!graphic) {
        throw std::invalid_argument("needs an object with an image or a text");
    }
    return *graphic;
}

// Runs `fn` on the tween when it is still active; returns the handle for chaining.
template <class F>
TweenRef With(const TweenRef& ref, F&& fn) {
    // The handle is resolved once, right here, and fn runs before With returns. That is why the
    // callers' lambdas can capture their arguments by reference. For an ended tween fn is skipped
    // altogether, including any argument checks inside it.
    if (Tween* t = ref.get()) {
        fn(*t);
    }
    return ref;
}

// Wraps a script function as a callback without arguments. The function is moved into the closure,
// so it stays held for as long as the callback exists, and going through CallScript keeps a script
// error from leaving the tween's step.
tween::Tween::Callback ScriptCall(lua::LuaFunction fn) {
    return [fn = std::move(fn)] { CallScript(fn); };
}

// Eases are registered in a loop over the name table, loop types one by one. Scripts pass both
// back as plain numbers, which SetEase and SetLoops convert again.
void RegisterEnums(lua::LuaState& state) {
    lua::Enum<tween::Ease> eases(state, "Ease");
    eases.Doc("The ease curves of the tweens.");
    // The position in the table is the ease's number, so the names must keep the order of
    // tween::Ease: index 0 is Unset, 1 is Linear and 6 is OutQuad. The array size follows
    // kLastEase, so too many names fail to compile, but too few would leave null pointers at the
    // end.
    for (std::size_t i = 0; i < kEaseNames.size(); ++i) {
        eases.Value(kEaseNames[i], static_cast<tween::Ease>(i));
    }
    // These names must stay in step with LoopTypeOf, which accepts only the numbers 0 to 2.
    lua::Enum<tween::LoopType>(state, "LoopType")
        .Doc("How the runs of a looping tween follow each other.")
        .Value("Restart", tween::LoopType::Restart)
        .Value("Yoyo", tween::LoopType::Yoyo)
        .Value("Incremental", tween::LoopType::Incremental);
}

// The settings and building methods go through With and return the handle, which is what makes
// chaining work even on an ended tween. Kill calls the handle directly and returns nothing, so it
// closes a chain. The properties test the handle themselves and fall back to false or 0.
void RegisterTween(lua::LuaState& state) {
    lua::Class<TweenRef>(state, "Tween")
        .Doc(
            "A tween or sequence of the tweening library. Safe to keep after the tween ended: "
            "then every call does nothing.")
        // Tweens reach the scripts by the thousand: each lives inside its script value.
        .Adopt([](const TweenRef& r) { return std::make_shared<TweenRef>(r); })
        .Property("active", &TweenRef::active)
        .Doc("True until the tween is killed (or completes, when it is auto-killed).")
        .Property("completed",
                  [](const TweenRef& r) { return r.get() != nullptr && r.get()->completed(); })
        .Doc("True once the last run ended (while the tween is still active).")
        .Property("paused",
                  [](const TweenRef& r) { return r.get() != nullptr && r.get()->paused(); })
        .Doc("True while paused.")
        .Property("value",
                  [](const TweenRef& r) { return r.get() != nullptr ? r.get()->value()[0] : 0.0f; })
        .Doc("The first number of the value written last (a free value, a float target).")
        .Method("SetEase",
                [](const TweenRef& r, int ease) {
                    // The number is converted by EaseFromNumber rather than cast, so an unknown
                    // number from a script never becomes an enum value as it stands.
                    return With(r, [&](Tween& t) { t.SetEase(tween::EaseFromNumber(ease)); });
                })
        .Doc("The ease (an `Ease` number; Unset and unknown numbers pick the default ease).",
             "ease")
        .Method("SetDelay", [](const TweenRef& r,
                               float s) { return With(r, [&](Tween& t) { t.SetDelay(s); }); })
        .Doc("Seconds to wait before the first run.", "seconds")
        .Method("SetLoops",
                [](const TweenRef& r, int loops, std::optional<int> type) {
                    // Because the type is checked inside With, a bad one throws only while the
                    // tween is active: SetLoops(3, 5) throws on a live tween but does nothing on
                    // an ended one.
                    return With(r, [&](Tween& t) {
                        if (type) {
                            // LoopTypeOf runs before SetLoops is entered, so when it throws, the
                            // tween keeps its earlier loop settings. SetLoops(3, 1) asks for three
                            // runs in Yoyo order.
                            t.SetLoops(loops, LoopTypeOf(*type));
                        } else {
                            // With no type given, the one-argument overload leaves the choice of
                            // loop type to the library instead of repeating a default here.
                            t.SetLoops(loops);
                        }
                    });
                })
        .Doc("Number of runs (-1 for ever) and their `LoopType` (default: the library's).",
             "loops, loopType")
        .Method("SetAutoKill",
                [](const TweenRef& r, bool on) {
                    return With(r, [&](Tween& t) { t.SetAutoKill(on); });
                })
        .Doc("Whether the tween is killed when it completes (on by default).", "on")
        .Method("SetUnscaled",
                [](const TweenRef& r, bool on) {
                    return With(r, [&](Tween& t) { t.SetUnscaled(on); });
                })
        .Doc("Runs on unscaled time, at full speed whatever the time scale.", "on")
        .Method("From", [](const TweenRef& r) { return With(r, [](Tween& t) { t.From(); }); })
        .Doc("Reverses a tween not yet started: jumps to the end value and tweens back.")
        .Method("OnUpdate",
                [](const TweenRef& r, lua::LuaFunction fn) {
                    // The function is moved out of the lambda's parameter, which is fine because
                    // With runs this at most once. On an ended tween the function is simply
                    // dropped.
                    return With(r, [&](Tween& t) { t.OnUpdate(ScriptCall(std::move(fn))); });
                })
        .Doc("`fn()` after every step (ignored from inside the tween's own callbacks).", "fn")
        .Method("OnComplete",
                [](const TweenRef& r, lua::LuaFunction fn) {
                    return With(r, [&](Tween& t) { t.OnComplete(ScriptCall(std::move(fn))); });
                })
        .Doc("`fn()` when the last run ends; never for a killed tween.", "fn")
        .Method("Append",
                [](const TweenRef& r, const TweenRef& child) {
                    // Two handles are involved, and either may have ended. With covers the
                    // sequence and the inner test covers the child.
                    return With(r, [&](Tween& t) {
                        // An ended child is skipped without an error and the sequence stays as it
                        // was, so the following Append lands where this child would have gone.
                        if (Tween* c = child.get()) {
                            t.Append(*c);
                        }
                    });
                })
        .Doc(
            "Sequences: places a tween that has not started at the end. Ignored for a tween "
            "already in a sequence, a sequence itself or an ancestor, or once started; an "
            "error when sequences would nest more than 100 deep.",
            "tween")
        .Method("Insert",
                [](const TweenRef& r, float time, const TweenRef& child) {
                    return With(r, [&](Tween& t) {
                        // The same test as in Append: an ended child adds nothing, whatever time
                        // was given.
                        if (Tween* c = child.get()) {
                            t.Insert(time, *c);
                        }
                    });
                })
        .Doc("Sequences: places a tween at `time` seconds (as Append does).", "time, tween")
        .Method("AppendInterval",
                [](const TweenRef& r, float s) {
                    return With(r, [&](Tween& t) { t.AppendInterval(s); });
                })
        .Doc("Sequences: a wait of `seconds` at the end.", "seconds")
        .Method("AppendCallback",
                [](const TweenRef& r, lua::LuaFunction fn) {
                    // The callback gets the same wrapping as OnComplete, so a script error in it
                    // is logged and does not reach the code stepping the sequence.
                    return With(r, [&](Tween& t) { t.AppendCallback(ScriptCall(std::move(fn))); });
                })
        .Doc("Sequences: `fn()` when the sequence reaches its current end.", "fn")
        .Method("InsertCallback",
                [](const TweenRef& r, float time, lua::LuaFunction fn) {
                    return With(
                        r, [&](Tween& t) { t.InsertCallback(time, ScriptCall(std::move(fn))); });
                })
        .Doc("Sequences: `fn()` at `time` seconds.", "time, fn")
        .Method("Pause", [](const TweenRef& r) { return With(r, [](Tween& t) { t.Pause(); }); })
        .Doc("Stops stepping the tween where it is (no effect on a tween in a sequence).")
        .Method("Play", [](const TweenRef& r) { return With(r, [](Tween& t) { t.Play(); }); })
        .Doc("Resumes a paused tween.")
        .Method("Complete",
                [](const TweenRef& r) { return With(r, [](Tween& t) { t.Complete(); }); })
        .Doc("Jumps to the end and runs the completion callback.")
        .Method("Kill", [](const TweenRef& r,
                           std::optional<bool> complete) { r.Kill(complete.value_or(false)); })
        .Doc("Ends the tween; with `complete` it first jumps to the end.", "complete");
}

// Object checks run before the shortcut or manager is called, so a failed check leaves no
// half-made tween behind. Some starters capture the manager by reference and others ask for the
// instance on each call; the captured ones need the manager to outlive the bindings.
void RegisterStarters(lua::LuaState& state) {
    tween::TweenManager& m = tween::TweenManager::Instance();
    lua::Class<Tweens>(state, "Tweens")
        .Doc("Starts tweens of the tweening library; they run by themselves every frame.")
        .StaticProperty(
            "defaultEase",
            [] { return static_cast<int>(tween::TweenManager::Instance().settings().defaultEase); },
            [](int ease) {
                // Uses the same conversion as SetEase, so scripts can assign a plain number here
                // under the same rules.
                tween::TweenManager::Instance().settings().defaultEase =
                    tween::EaseFromNumber(ease);
            })
        .Doc("The ease (number) of tweens whose ease is Unset; OutQuad at start.")
        .Static(
            "Float",
            [&m](float from, float to, float duration, lua::LuaFunction onUpdate) {
                // A free tween has no target object: the manager interpolates between the two
                // packed numbers, and the result is seen only through the update callback set
                // below.
                Tween& t =
                    m.StartFree(tween::Blend::Float, tween::Pack(from), tween::Pack(to), duration);
                Tween* self = &t;  // the callback lives no longer than the tween
                // Update callbacks take no arguments, so this wrapper reads the number from the
                // tween itself. A Float value sits in component 0, the same one the value property
                // reads.
                t.OnUpdate([self, fn = std::move(onUpdate)] { CallScript(fn, self->value()[0]); });
                return TweenRef(&t);
            })
        .Doc("A number of its own from `from` to `to`; `onUpdate(value)` after every step.",
             "from, to, duration, onUpdate")
        .Static("To",
                [&m](const lua::LuaFunction& getter, const lua::LuaFunction& setter, float to,
                     float duration) {
                    // Getter and setter arrive as const references, so both closures capture
                    // copies; the tween calls them long after this function has returned.
                    Tween& t = m.Start(
                        tween::Blend::Float,
                        [getter] {
                            // CallScript discards results, so the getter needs its own handler.
                            // After a script error the tween starts from 0: with a target of 10 it
                            // then runs from 0 to 10, and the setter is still called.
                            try {
                                return tween::Pack(getter.CallFor<float>());
                            } catch (const lua::ScriptError& e) {
                                engine::Log::Error(e.what());
                                return tween::Pack(0.0f);
                            }
                        },
                        [setter](const tween::Value& v) { CallScript(setter, v[0]); },
                        tween::Pack(to), duration);
                    return TweenRef(&t);
                })
        .Doc(
            "A number read through `getter()` when the tween starts and written through "
            "`setter(value)` on every step.",
            "getter, setter, to, duration")
        .Static("Sequence", [&m] { return TweenRef(&m.Sequence()); })
        .Doc("A new empty sequence.")
        .Static("Move",
                [](const SceneObjectPtr& go, engine::Vector3 to, float d) {
                    // Require runs while the arguments are being built, so a missing object throws
                    // before MoveTo is entered. The other transform starters work the same way.
                    return TweenRef(&tween::MoveTo(Require(go).transform(), to, d));
                })
        .Doc("World position.", "go, to, duration")
        .Static("LocalMove",
                [](const SceneObjectPtr& go, engine::Vector3 to, float d) {
                    return TweenRef(&tween::LocalMoveTo(Require(go).transform(), to, d));
                })
        .Doc("Local position.", "go, to, duration")
        .Static(
            "Rotate",
            [](const SceneObjectPtr& go, engine::Vector3 to, float d, std::optional<bool> full) {
                // Leaving the flag out means the shortest way. Turning one axis from 0 to 270
                // degrees then goes 90 degrees backwards, while full turns goes the whole 270
                // forwards.
                return TweenRef(&tween::RotateTo(Require(go).transform(), to, d,
                                                 full.value_or(false)
                                                     ? tween::RotateMode::Beyond360
                                                     : tween::RotateMode::Shortest));
            })
        .Doc(
            "World rotation to Euler angles (degrees), the shortest way, or angle by angle "
            "with `fullTurns` (beyond 360 degrees: extra turns).",
            "go, to, duration, fullTurns")
        .Static("Scale",
                [](const SceneObjectPtr& go, engine::Vector3 to, float d) {
                    return TweenRef(&tween::ScaleTo(Require(go).transform(), to, d));
                })
        .Doc("Local scale.", "go, to, duration")
        .Static("Anchor",
                [](const SceneObjectPtr& go, engine::Vector2 to, float d) {
                    // RequireRect guards this starter and Size, since anchored position and size
                    // delta exist only on a rect transform.
                    return TweenRef(&tween::AnchorTo(RequireRect(go), to, d));
                })
        .Doc("Anchored position of a UI object.", "go, to, duration")
        .Static("Size", [](const SceneObjectPtr& go, engine::Vector2 to,
                           float d) { return TweenRef(&tween::SizeTo(RequireRect(go), to, d)); })
        .Doc("Size delta of a UI object.", "go, to, duration")
        .Static("Color",
                [](const SceneObjectPtr& go, engine::Color to, float d) {
                    // Takes the graphic that RequireGraphic picks, as Alpha does, so both starters
                    // act on the same component of an object.
                    return TweenRef(&tween::ColorTo(RequireGraphic(go), to, d));
                })
        .Doc("Colour of the object's image, else its text.", "go, to, duration")
        .Static("Alpha",
                [](const SceneObjectPtr& go, float to, float d) {
                    return TweenRef(&tween::AlphaTo(RequireGraphic(go), to, d));
                })
        .Doc("Alpha of the object's image, else its text.", "go, to, duration")
        .Static("GroupAlpha",
                [](const SceneObjectPtr& go, float to, float d) {
                    auto group = Require(go).GetComponent<engine::ui::CanvasGroup>();
                    // An object may exist without this component, so the lookup result is tested
                    // before it is dereferenced below.
                    if (!group) {
                        throw std::invalid_argument("needs an object with a canvas group");
                    }
                    return TweenRef(&tween::AlphaTo(*group, to, d));
                })
        .Doc("Alpha of the object's canvas group.", "go, to, duration")
        .Static("Scroll",
                [](const SceneObjectPtr& go, engine::Vector2 to, float d) {
                    auto view = Require(go).GetComponent<engine::ui::ScrollView>();
                    // Like the canvas group, the scroll view is optional on an object, and its
                    // absence gets its own message.
                    if (!view) {
                        throw std::invalid_argument("needs an object with a scroll view");
                    }
                    return TweenRef(&tween::ScrollTo(*view, to, d));
                })
        .Doc("Normalized position of the object's scroll view (0..1 on each axis).",
             "go, to, duration")
        .Static("KillAll",
                [](std::optional<bool> complete) {
                    // A missing flag counts as false, so a plain KillAll() stops tweens at their
                    // current values instead of jumping them to their ends.
                    tween::TweenManager::Instance().KillAll(complete.value_or(false));
                })
        .Doc("Kills every tween; with `complete` each first jumps to its end.", "complete")
        .Static("KillTransform",
                [](const SceneObjectPtr& go, std::optional<bool> complete) {
                    // Tweens are matched by the address of the transform, the same object that
                    // Move, LocalMove, Rotate and Scale hand to their shortcuts. A missing object
                    // throws here instead of returning 0.
                    return tween::TweenManager::Instance().KillTarget(&Require(go).transform(),
                                                                      complete.value_or(false));
                })
        .Doc(
            "Kills the tweens of the object's transform (moves, rotations, scales, rect "
            "tweens, shakes, paths); returns how many.",
            "go, complete");
}

}  // namespace

// Registers the enums and the Tween class before the starters whose functions return Tween values.
// It keeps no state of its own; everything goes into the given Lua state.
void detail::RegisterTweenBindings(lua::LuaState& state) {
    RegisterEnums(state);
    RegisterTween(state);
    RegisterStarters(state);
}

}  // namespace vantrel::anim
