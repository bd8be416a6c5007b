// One running animation: a value tween (a value of a target moving from a start to an end) or a
// sequence (a timeline of tweens, waits and callbacks). Tweens come from the pool of the
// TweenManager, which steps them once per frame in the engine's tween phase; code keeps them
// through a TweenRef, which notices when the tween has ended and its slot was reused.
//
// Timing: a tween waits `delay` seconds, then runs `loops` runs of `duration` seconds (-1 runs
// for ever). Each run maps its progress through the ease; Restart runs start again from the
// start value, Yoyo runs go back on every other run, Incremental runs go on from where the last
// one ended. When the last run ends the tween completes: the per-update callback sees the end
// value, then the completion callback runs, then an auto-killed tween is killed.
//
// A tween may be linked to a scene object (the target shortcuts link their target's object):
// once that object is destroyed the tween stops quietly, with no callback and no write.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenValue.h"

namespace vantrel::tween {

class TweenManager;

/// @brief How the runs of a looping tween follow each other (script numbering).
enum class LoopType : std::uint8_t { Restart = 0, Yoyo = 1, Incremental = 2 };

/// @brief One tween or sequence (a pool slot).
class alignas(64) Tween {
  public:
    /// @brief Reads the target's current value.
    using Getter = Value (*)(Tween&);
    /// @brief Writes a value to the target.
    using Setter = void (*)(Tween&, const Value&);
    using Callback = std::function<void()>;

    Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings, chainable. They take effect when given before the tween starts; later the
    // ones that shape the timing (delay, loops, ease) apply from the next step on.

    /// @brief The ease; Unset picks the library's default ease.
    Tween& SetEase(Ease ease);
    /// @brief The ease with shape parameters (overshoot, period, flashes).
    Tween& SetEase(Ease ease, const EaseShape& shape);
    /// @brief Seconds to wait before the first run (negative counts as 0).
    Tween& SetDelay(float seconds);
    /// @brief Number of runs (-1 for ever; 0 counts as 1) and how they follow each other.
    Tween& SetLoops(int loops, LoopType type);
    /// @brief Number of runs, with the library's default loop type.
    Tween& SetLoops(int loops);
    /// @brief Whether the tween is killed when it completes (the library's default otherwise).
    Tween& SetAutoKill(bool on);
    /// @brief Steps on unscaled time, so that it plays at full speed whatever the time scale.
    Tween& SetUnscaled(bool on);
    /// @brief Reverses a value tween: the target is set to the end value now and tweens back
    /// to the value it has now. No effect on sequences or once started.
    Tween& From();
    /// @brief Links the tween to a scene object: it stops quietly once the object is destroyed.
    Tween& SetLink(std::shared_ptr<engine::SceneObject> object);
    /// @brief The thing the tween animates, for KillTarget (the shortcuts set it).
    Tween& SetTargetKey(const void* key);
    /// @brief Called after every step that wrote a value (and once with the end value).
    /// Callbacks cannot be replaced from inside the tween's own step (ignored then).
    Tween& OnUpdate(Callback fn);
    /// @brief Called when the tween completes (after its last run); never for a killed tween.
    Tween& OnComplete(Callback fn);

    // Sequence building (no effect on value tweens or on tweens already in a sequence).

    /// @brief How many sequences may hold one another, the outermost included: every walk
    /// through a sequence (steps, completion, kills, the pool) recurses once per level.
    static constexpr int kMaxNesting = 100;

    /// @brief Places `child` at the current end of the sequence; the sequence takes it over.
    /// @throws std::length_error when sequences would nest deeper than kMaxNesting.
    Tween& Append(Tween& child);
    /// @brief Places `child` at `time` seconds into the sequence (throws as Append does).
    Tween& Insert(float time, Tween& child);
    /// @brief Lengthens the sequence by a wait of `seconds`.
    Tween& AppendInterval(float seconds);
    /// @brief Calls `fn` when the sequence reaches its current end.
    Tween& AppendCallback(Callback fn);
    /// @brief Calls `fn` when the sequence reaches `time`.
    Tween& InsertCallback(float time, Callback fn);

    // Control. Each is a no-op on a tween that is not active or that belongs to a sequence.

    /// @brief Stops stepping the tween, leaving it where it is.
    void Pause();
    /// @brief Resumes a paused tween.
    void Play();
    /// @brief Jumps to the end: the end value is written and the completion callback runs (a
    /// tween that loops for ever ends its current run). From inside one of the tween's own
    /// callbacks, this happens as soon as that callback returns.
    void Complete();
    /// @brief Ends the tween; with `complete` it first jumps to the end as Complete does.
    void Kill(bool complete = false);

    // State.

    /// @brief True from the start until the tween is killed (or auto-killed on completion).
    bool active() const { return state_ == State::Active; }
    bool paused() const { return paused_; }
    /// @brief True once the last run ended.
    bool completed() const { return completed_; }
    /// @brief The sequence this tween belongs to, or null.
    Tween* owner() const { return owner_; }
    /// @brief The value written last (the start value before the first step).
    const Value& value() const { return current_; }
    float duration() const { return duration_; }
    const void* targetKey() const { return cold_->key; }
    /// @brief The linked scene object, or null.
    const std::shared_ptr<engine::SceneObject>& link() const { return link_; }
    /// @brief Counts the uses of this pool slot; a TweenRef remembers it.
    std::uint64_t serial() const { return cold_->serial; }

    // What the target accessors see (the shortcuts keep their target and extras here).

    /// @brief The target component of a shortcut.
    engine::Component* target() const { return cold_->target.get(); }
    /// @brief A plain pointer target (float and integer tweens of a variable).
    void* context() const { return context_; }
    /// @brief Extra points of path and shake tweens.
    std::vector<engine::Vector3>& points() { return cold_->points; }
    /// @brief Extra numbers of path and shake tweens.
    std::vector<float>& numbers() { return cold_->numbers; }
    /// @brief The text of typing tweens.
    std::string& text() { return cold_->text; }
    /// @brief A second string kept for typing tweens (the shown text).
    std::string& scratch() { return cold_->scratch; }
    /// @brief Flags for the target accessors' own use.
    int& options() { return cold_->options; }
    /// @brief A value kept for the target accessors (a shake's rest value, for instance).
    Value& extra() { return cold_->extra; }

  private:
    friend class TweenManager;
    enum class State : std::uint8_t { Free, Active, Killed };

    struct Item {
        double time;
        Tween* child;  // null for a callback
        Callback fn;
        bool fired;
    };

    /// Sets up a value tween in a fresh slot.
    void SetupValue(Blend blend, Getter get, Setter set, const Value& end, float duration);
    /// Clears the slot for reuse (callbacks dropped; buffers keep their capacity).
    void Recycle();
    /// One frame's step of the top-level tweens among the first `count` of `tweens` (the
    /// manager's running list: callbacks may grow it meanwhile, so it is indexed anew each time).
    static void StepTopLevel(const std::vector<Tween*>& tweens, std::size_t count, double scaled,
                             double unscaled);
    /// One frame's step of a top-level tween.
    void Step(double dt);
    /// Moves to `time` seconds after the start (delay included) and runs what falls due.
    void GoTo(double time);
    void GoToValue(double time);
    void GoToSequence(double time);
    /// Moves a sequence's children and runs its callbacks for the point `local` of a run.
    void PlaySequenceAt(double local, bool backwards);
    /// The callbacks after a step wrote its value: update, then on the last run completion.
    void AfterWrite(bool done);
    /// Seconds of the whole tween (delay included; a run for ever counts as one run).
    double TotalTime() const;
    /// Position in the current run: run index and progress 0..1; done after the last run.
    void Locate(double t, double span, int& run, double& progress, bool& done) const;
    void Finish();
    void RunCallback(const Callback& fn);
    /// True when the linked object was destroyed.
    bool LinkLost() const;
    float Curve(float progress) const;

    // Read on every step, laid out so that a slot fills two cache lines (see the class's
    // alignment): the frame loop touches every running slot, so its size is the frame's cost.
    Tween* owner_ = nullptr;
    Setter set_ = nullptr;
    void* context_ = nullptr;
    struct Cold;
    Cold* cold_ = nullptr;  // set by the manager when it makes the slot
    std::shared_ptr<engine::SceneObject> link_;
    double elapsed_ = 0.0;
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    int loops_ = 1;
    int lastRun_ = 0;
    State state_ = State::Free;
    Blend blend_ = Blend::Float;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    bool sequence_ : 1 = false;
    bool unscaled_ : 1 = false;
    bool paused_ : 1 = false;
    bool started_ : 1 = false;
    bool completed_ : 1 = false;
    bool busy_ : 1 = false;
    bool finishing_ : 1 = false;
    bool finishRequested_ : 1 = false;
    bool killRequested_ : 1 = false;
    bool from_ : 1 = false;
    bool autoKill_ : 1 = true;
    bool hasUpdate_ : 1 = false;
    Value start_{};
    Value end_{};
    Value current_{};

    /// The rest of a slot: read at the start, the end and by the shortcuts' accessors, and
    /// kept apart so that the parts stepped every frame sit close together.
    struct Cold {
        std::shared_ptr<engine::Component> target;
        Callback onUpdate;
        EaseShape shape;
        std::uint64_t serial = 0;
        Getter get = nullptr;
        Value extra{};
        Callback onComplete;
        const void* key = nullptr;
        std::function<Value()> userGet;
        std::function<void(const Value&)> userSet;
        std::vector<Item> items;
        double sequenceEnd = 0.0;
        /// Levels of sequences from this one down to its deepest (0 for a value tween).
        int nesting = 0;
        std::vector<engine::Vector3> points;
        std::vector<float> numbers;
        std::string text;
        std::string scratch;
        int options = 0;
    };
};

}  // namespace vantrel::tween
