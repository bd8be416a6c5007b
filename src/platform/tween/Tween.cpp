// Stepping, timing and control of one tween or sequence.
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/tween/TweenManager.h"

namespace vantrel::tween {

namespace {

// Sums of frame times miss a run's end by a rounding error; this much of a run counts as there.
constexpr double kEndSlack = 1e-6;

// A time given by the caller: negative and not-a-number count as 0 (infinity stays).
float Seconds(float s) {
    // The comparison is false for not-a-number, which therefore becomes 0 as negative times do.
    return s > 0.0f ? s : 0.0f;
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, const EaseShape& shape) {
    ease_ = ease;
    cold_->shape = shape;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = Seconds(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count is stored as -1, so the rest of the code can test for an endless tween
    // with `loops_ < 0`.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    return SetLoops(loops, TweenManager::Instance().settings().defaultLoopType);
}

Tween& Tween::SetAutoKill(bool on) {
    autoKill_ = on;
    return *this;
}

Tween& Tween::SetUnscaled(bool on) {
    unscaled_ = on;
    return *this;
}

Tween& Tween::From() {
    // `from_` also guards against a second call, which would swap the two ends back.
    if (sequence_ || started_ || from_ || !active()) {
        return *this;
    }
    from_ = true;
    // The target's value has to be read before the setter below overwrites it. With the target at
    // 3 and an end of 10, the tween now runs from 10 to 3 and the target jumps to 10 at once.
    // GoToValue sees `from_` and does not read the start again.
    const Value now = cold_->get(*this);
    start_ = end_;
    end_ = now;
    current_ = start_;
    if (!LinkLost()) {
        set_(*this, current_);
    }
    return *this;
}

Tween& Tween::SetLink(std::shared_ptr<engine::SceneObject> object) {
    link_ = std::move(object);
    return *this;
}

Tween& Tween::SetTargetKey(const void* key) {
    cold_->key = key;
    return *this;
}

Tween& Tween::OnUpdate(Callback fn) {
    // Assigning a std::function while it is being called would destroy it under its own feet, so
    // the callback stays fixed during a step. `hasUpdate_` repeats whether one is set, which saves
    // the frame loop a look into the cold part.
    if (!busy_) {
        cold_->onUpdate = std::move(fn);
        hasUpdate_ = static_cast<bool>(cold_->onUpdate);
    }
    return *this;
}

Tween& Tween::OnComplete(Callback fn) {
    if (!busy_) {
        cold_->onComplete = std::move(fn);
    }
    return *this;
}

Tween& Tween::Append(Tween& child) {
    return Insert(static_cast<float>(cold_->sequenceEnd), child);
}

Tween& Tween::Insert(float time, Tween& child) {
    // A child must be fresh and free: one that has started or already has an owner is refused, and
    // so is any change to a sequence that is under way, since PlaySequenceAt relies on a fixed
    // item list.
    if (!sequence_ || started_ || !active() || !child.active() || child.owner_ != nullptr ||
        child.started_) {
        return *this;
    }
    int depth = 0;  // levels from the outermost sequence down to this one
    for (const Tween* t = this; t != nullptr; t = t->owner_) {
        if (t == &child) {
            return *this;  // a sequence cannot hold itself
        }
        ++depth;
    }
    // Checked before anything is changed, so a throw leaves both tweens as they were. A sequence
    // at level 100 still takes a value tween (100 + 0), but not a sequence of nesting 1.
    if (depth + child.cold_->nesting > kMaxNesting) {
        throw std::length_error("sequences nest at most " + std::to_string(kMaxNesting) + " deep");
    }
    int below = child.cold_->nesting;
    // Raises the nesting of this sequence and its owners, stopping at the first that is already
    // deep enough. A child of nesting 2 put into a sequence of nesting 1 makes that sequence 3.
    for (Tween* t = this; t != nullptr && t->cold_->nesting <= below; t = t->owner_) {
        t->cold_->nesting = below + 1;
        below = t->cold_->nesting;
    }
    const double at = Seconds(time);
    child.owner_ = this;
    TweenManager::Instance().sweepDue_ = true;
    cold_->items.push_back({at, &child, {}, false});
    // The child's length is taken now, so its delay and loops should be set before it is inserted.
    // A child at 3 with a delay of 0.5 and two runs of 1 second ends at 5.5. An endless child
    // counts as one run.
    cold_->sequenceEnd = std::max(cold_->sequenceEnd, at + child.TotalTime());
    duration_ = static_cast<float>(cold_->sequenceEnd);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (sequence_ && !started_ && active()) {
        cold_->sequenceEnd += Seconds(seconds);
        duration_ = static_cast<float>(cold_->sequenceEnd);
    }
    return *this;
}

Tween& Tween::AppendCallback(Callback fn) {
    return InsertCallback(static_cast<float>(cold_->sequenceEnd), std::move(fn));
}

Tween& Tween::InsertCallback(float time, Callback fn) {
    if (sequence_ && !started_ && active()) {
        const double at = Seconds(time);
        cold_->items.push_back({at, nullptr, std::move(fn), false});
        cold_->sequenceEnd = std::max(cold_->sequenceEnd, at);
        duration_ = static_cast<float>(cold_->sequenceEnd);
    }
    return *this;
}

void Tween::Pause() {
    if (active() && owner_ == nullptr) {
        paused_ = true;
    }
}

void Tween::Play() {
    if (active() && owner_ == nullptr) {
        paused_ = false;
    }
}

void Tween::Complete() {
    if (!active() || owner_ != nullptr || completed_) {
        return;
    }
    // During a step the request is only noted; GoTo carries it out once the step is over, so a
    // step never starts inside another step of the same tween.
    if (busy_) {
        finishRequested_ = true;
        return;
    }
    Finish();
}

void Tween::Kill(bool complete) {
    if (!active()) {
        return;
    }
    // From inside the tween's own step a completion asked for earlier goes first.
    if (busy_ && (finishRequested_ || (complete && owner_ == nullptr && !completed_))) {
        finishRequested_ = true;
        killRequested_ = true;
        return;
    }
    if (complete && owner_ == nullptr && !completed_) {
        Finish();
        // Finish may already have killed the tween through auto-kill or a callback.
        if (!active()) {
            return;
        }
    }
    // The slot is only marked here and keeps its contents, so code still running in its step can
    // go on reading it; Recycle clears it later.
    state_ = State::Killed;
    TweenManager::Instance().sweepDue_ = true;
    for (Item& item : cold_->items) {
        if (item.child != nullptr) {
            item.child->Kill();
        }
    }
}

void Tween::SetupValue(Blend blend, Getter get, Setter set, const Value& end, float duration) {
    blend_ = blend;
    cold_->get = get;
    set_ = set;
    end_ = end;
    duration_ = Seconds(duration);
}

void Tween::Recycle() {
    state_ = State::Free;
    // A new serial makes every TweenRef to the former use of the slot stale.
    ++cold_->serial;
    sequence_ = false;
    owner_ = nullptr;
    blend_ = Blend::Float;
    cold_->get = nullptr;
    set_ = nullptr;
    start_ = end_ = current_ = cold_->extra = Value{};
    duration_ = delay_ = 0.0f;
    loops_ = 1;
    loopType_ = LoopType::Restart;
    ease_ = Ease::Unset;
    cold_->shape = EaseShape{};
    unscaled_ = from_ = paused_ = started_ = completed_ = false;
    busy_ = finishing_ = finishRequested_ = killRequested_ = hasUpdate_ = false;
    elapsed_ = 0.0;
    lastRun_ = 0;
    cold_->target.reset();
    context_ = nullptr;
    cold_->userGet = nullptr;
    cold_->userSet = nullptr;
    cold_->key = nullptr;
    link_.reset();
    cold_->onUpdate = nullptr;
    cold_->onComplete = nullptr;
    // Clearing destroys the items' callbacks and whatever they captured, while the vector keeps
    // its memory for the next use.
    cold_->items.clear();
    cold_->sequenceEnd = 0.0;
    cold_->nesting = 0;
    cold_->points.clear();
    cold_->numbers.clear();
    cold_->text.clear();
    cold_->scratch.clear();
    cold_->options = 0;
}

void Tween::StepTopLevel(const std::vector<Tween*>& tweens, std::size_t count, double scaled,
                         double unscaled) {
    // Slots come from the pool in any order: the loop asks for the slots a few steps ahead
    // (both lines of each) while it steps this one.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            const char* ahead = reinterpret_cast<const char*>(tweens[i + kAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        Tween* t = tweens[i];
        // Children are moved by their sequence; stepping them here as well would advance them by
        // their own clock.
        if (t->owner_ == nullptr) {
            t->Step(t->unscaled_ ? unscaled : scaled);
        }
    }
}

void Tween::Step(double dt) {
    if (!active()) {
        return;
    }
    // Comes before the pause test, so a paused tween also ends when its object is destroyed.
    if (LinkLost()) {
        Kill();
        return;
    }
    if (paused_ || completed_) {
        return;
    }
    GoTo(elapsed_ + dt);
}

void Tween::GoTo(double time) {
    elapsed_ = time;
    // Marks the tween as inside its step, which makes Complete and the callback setters behave
    // differently until the flag is cleared.
    busy_ = true;
    ++TweenManager::Instance().busy_;
    if (sequence_) {
        GoToSequence(time);
    } else {
        GoToValue(time);
    }
    --TweenManager::Instance().busy_;
    busy_ = false;
    if (finishRequested_ && active()) {
        // Cleared first because Finish comes back through GoTo, which would find the request
        // again. If the step just made completed the tween by itself, Finish is skipped and the
        // completion callback does not run twice.
        finishRequested_ = false;
        if (!completed_) {
            Finish();
        }
        if (killRequested_) {
            Kill();
        }
    }
}

double Tween::TotalTime() const {
    const double span = sequence_ ? cold_->sequenceEnd : duration_;
    return delay_ + span * std::max(loops_, 1);
}

[[gnu::always_inline]] inline void Tween::Locate(double t, double span, int& run, double& progress,
                                                 bool& done) const {
    // Also keeps a span of 0 out of the division below. An endless tween has no last run, so it
    // finishes in the run it is in; with a span of 0 and no finish asked for, it never reports
    // done.
    if (finishing_ || span <= 0.0) {
        run = loops_ < 0 ? lastRun_ : loops_ - 1;
        progress = 1.0;
        done = finishing_ || loops_ >= 0;
        return;
    }
    const double runs = std::max(t, 0.0) / span;
    // With 3 loops, a sum that reaches only 2.9999995 runs already counts as the end. Below that,
    // a span of 0.5 and a time of 1.25 make 2.5 runs: run 2 at progress 0.5.
    if (loops_ >= 0 && runs >= loops_ - kEndSlack) {
        run = loops_ - 1;
        progress = 1.0;
        done = true;
        return;
    }
    // runs is not negative here, so truncating is flooring (and much cheaper than floor).
    constexpr double kMaxRun = std::numeric_limits<int>::max();
    // The bound keeps the conversion to int defined for endless tweens with a tiny span, where the
    // number of runs can outgrow an int.
    const double whole = runs < kMaxRun ? static_cast<double>(static_cast<int>(runs)) : kMaxRun;
    run = static_cast<int>(whole);
    progress = std::clamp(runs - whole, 0.0, 1.0);
    done = false;
}

[[gnu::always_inline]] inline float Tween::Curve(float progress) const {
    // An unset ease is looked up on each step, so a change of the library's default reaches tweens
    // that are already running.
    const Ease ease =
        ease_ == Ease::Unset ? TweenManager::Instance().settings().defaultEase : ease_;
    return Evaluate(ease, progress, cold_->shape);
}

void Tween::GoToValue(double time) {
    const double t = time - delay_;
    // Nothing is read or written during the delay, so the start value is the one the target has
    // when the delay ends. Finishing early passes through and still writes the end.
    if (t < 0.0 && !finishing_) {
        return;
    }
    if (!started_) {
        started_ = true;
        if (!from_) {
            start_ = cold_->get(*this);
            current_ = start_;
        }
    }
    int run = 0;
    double progress = 0.0;
    bool done = false;
    Locate(t, duration_, run, progress, done);
    const bool backwards = loopType_ == LoopType::Yoyo && run % 2 == 1;
    // Progress is mirrored before the ease, so a run back retraces the curve of the run forth. A
    // Yoyo tween of two runs therefore ends on its start value.
    const float f = Curve(static_cast<float>(backwards ? 1.0 - progress : progress));
    if (blend_ == Blend::Float && (loopType_ != LoopType::Incremental || run == 0)) {
        current_[0] = start_[0] + (end_[0] - start_[0]) * f;  // the common case, inline
    } else if (loopType_ == LoopType::Incremental && run > 0) {
        // Both ends are shifted by the run index: for a tween from 0 to 10, run 1 covers 10 to 20.
        current_ = Mix(blend_, Advanced(blend_, start_, end_, run),
                       Advanced(blend_, start_, end_, run + 1), f);
    } else {
        current_ = Mix(blend_, start_, end_, f);
    }
    if (blend_ == Blend::Int) {
        current_[0] = std::round(current_[0]);
    }
    lastRun_ = run;
    // Step has checked top-level tweens already, but children come here straight from their
    // sequence, so their own link is tested before the write.
    if (LinkLost()) {
        return;
    }
    set_(*this, current_);
    if (hasUpdate_ || done) {
        AfterWrite(done);
    }
}

void Tween::GoToSequence(double time) {
    const double t = time - delay_;
    if (t < 0.0 && !finishing_) {
        return;
    }
    int run = 0;
    double progress = 0.0;
    bool done = false;
    Locate(t, cold_->sequenceEnd, run, progress, done);
    if (run != lastRun_) {
        // The run just left is played to its end first, so that nothing of it is skipped.
        if (started_ && run > lastRun_) {
            const bool back = loopType_ == LoopType::Yoyo && lastRun_ % 2 == 1;
            // A run back ends at 0, a run forth at the end of the timeline. Callbacks fired on the
            // way may kill the sequence, hence the check that follows.
            PlaySequenceAt(back ? 0.0 : cold_->sequenceEnd, back);
            if (!active()) {
                return;
            }
        }
        // A new run: the callbacks and children's completions fall due again.
        for (Item& item : cold_->items) {
            item.fired = false;
            if (item.child != nullptr) {
                item.child->completed_ = false;
            }
        }
        lastRun_ = run;
    }
    started_ = true;
    const bool backwards = loopType_ == LoopType::Yoyo && run % 2 == 1;
    // The ease bends the timeline as a whole: halfway through a 4 second sequence, a linear ease
    // puts `local` at 2 seconds. Each child then applies its own ease on top.
    const double local =
        Curve(static_cast<float>(backwards ? 1.0 - progress : progress)) * cold_->sequenceEnd;
    PlaySequenceAt(local, backwards);
    if (!active()) {
        return;
    }
    // For a sequence, value() thus gives the position within the run in seconds.
    current_[0] = static_cast<float>(local);
    AfterWrite(done);
}

void Tween::AfterWrite(bool done) {
    if (hasUpdate_) {
        RunCallback(cold_->onUpdate);
    }
    if (done && !completed_ && active()) {
        // Set before the callback, so a Complete call from inside it finds nothing left to do.
        completed_ = true;
        RunCallback(cold_->onComplete);
        // Children stay alive after completing, because a later run of their sequence plays them
        // again.
        if (autoKill_ && owner_ == nullptr) {
            Kill();
        }
    }
}

void Tween::PlaySequenceAt(double local, bool backwards) {
    // Children not reached yet that ran before (in an earlier run, or before a jump back) go
    // back to their start first, latest first, so that the child at `local` writes last when
    // children animate the same value one after the other.
    for (std::size_t i = cold_->items.size(); i-- > 0 && active();) {
        Tween* child = cold_->items[i].child;
        if (child != nullptr && child->active() && child->started_ &&
            local < cold_->items[i].time) {
            // Time 0 makes a child without a delay write its start value again.
            child->GoTo(0.0);
        }
    }
    // Items may not be added once started, so indices stay valid through the callbacks.
    for (std::size_t i = 0; i < cold_->items.size() && active(); ++i) {
        Item& item = cold_->items[i];
        if (item.child != nullptr) {
            Tween& child = *item.child;
            const double at = local - item.time;
            if (child.active() && at >= 0.0) {
                // The cap holds a finished child at its end: one placed at 2 that lasts 1 second
                // gets 0.5 when `local` is 2.5, and 1 when it is 4. It also tames an ease that
                // overshoots the timeline.
                child.GoTo(std::min(at, child.TotalTime()));
            }
        } else if (!item.fired &&
                   (backwards ? local <= item.time : local >= item.time - kEndSlack)) {
            item.fired = true;
            RunCallback(item.fn);
        }
    }
}

void Tween::Finish() {
    finishing_ = true;
    // Time never moves back here, which matters for endless tweens whose elapsed time is beyond
    // one run. `finishing_` is what makes Locate report the end, whatever the time.
    GoTo(std::max(elapsed_, TotalTime()));
    finishing_ = false;
}

void Tween::RunCallback(const Callback& fn) {
    // An earlier callback of the same step may have killed the tween, and then the later ones stay
    // silent.
    if (fn && active()) {
        fn();
    }
}

bool Tween::LinkLost() const {
    // A tween without a link never counts as lost.
    return link_ != nullptr && link_->destroyed();
}

}  // namespace vantrel::tween
