// Frame-spanning routines: starting, stopping and the resume passes of the frame loop.
#include "platform/engine/Routine.h"

#include <algorithm>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace vantrel::engine {
namespace {

// Tolerance for time comparisons: waits are given as floats (0.3f is a hair above 0.3) and the
// clocks accumulate rounding over many frames.
constexpr double kTimeEpsilon = 1e-5;

// A finished routine stays in this list until ResumeDue or StopAll erases it, so readers have to
// check the finished flag.
std::vector<std::shared_ptr<detail::RoutineState>>& Routines() {
    static std::vector<std::shared_ptr<detail::RoutineState>> routines;
    return routines;
}

// The routines being resumed right now, innermost last (nested starts use it).
std::vector<std::shared_ptr<detail::RoutineState>>& RunningStack() {
    static std::vector<std::shared_ptr<detail::RoutineState>> stack;
    return stack;
}

// The first frame after the present moment: the next one during a frame, else the coming one.
std::uint64_t NextRunFrame() {
    const Engine& e = Engine::Instance();
    return e.frameCount() + (e.inFrame() ? 1 : 0);
}

// The handle is cleared before the frame is destroyed: destructors of the routine's locals run
// inside destroy(), and code they call must not find a handle to destroy a second time.
void DestroyFrame(detail::RoutineState& s) {
    if (s.handle) {
        auto h = s.handle;
        s.handle = {};
        h.destroy();
    }
}

bool Ready(const Wait& w) {
    switch (w.kind) {
        case WaitKind::NextFrame:
            return true;
        // ResumeDue picks these by their kind in its end-of-frame pass, so the ordinary pass must
        // see them as not ready.
        case WaitKind::EndOfFrame:
            return false;
        case WaitKind::GameSeconds:
            return Time::time() + kTimeEpsilon >= w.until;
        case WaitKind::RealSeconds:
            return Time::realtimeSinceStartup() + kTimeEpsilon >= w.until;
        case WaitKind::Condition:
            return !w.condition || w.condition();
        case WaitKind::Operation:
            return !w.operation || w.operation->isDone();
    }
    return true;
}

// Runs a routine up to its next suspension and cleans up if it ended. The entry on RunningStack is
// what CurrentOwner and a nested co_await look at, so push and pop have to enclose the resume
// exactly.
void Resume(const std::shared_ptr<detail::RoutineState>& state) {
    detail::RoutineState& s = *state;
    // During frame 10 this gives 11, which keeps a later ordinary pass of frame 10 from running
    // the routine again. Between frames it gives the coming frame, so a routine started there can
    // go on in that one.
    s.notBefore = NextRunFrame();
    s.running = true;
    RunningStack().push_back(state);
    s.handle.resume();
    RunningStack().pop_back();
    s.running = false;
    if (s.finished) {
        DestroyFrame(s);  // stopped while it ran
        return;
    }
    // The final suspend point keeps the frame alive after the routine returns, so done() and the
    // stored error can still be read. Both reads must come before DestroyFrame.
    if (s.handle.done()) {
        if (auto error = s.handle.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(std::string("routine failed: ") + e.what());
            } catch (...) {
                Log::Error("routine failed: unknown exception");
            }
        }
        s.finished = true;
        DestroyFrame(s);
        // A waiter is resumed directly, without a look at its notBefore, so it goes on in the same
        // frame. If the nested routine is stopped from outside instead, this is not reached, and
        // the waiter's own condition lets a later ResumeDue pick it up.
        if (auto waiter = s.waiter.lock(); waiter && !waiter->finished && !waiter->running) {
            Resume(waiter);
        }
    }
}

}  // namespace

RoutineHandle::RoutineHandle(std::shared_ptr<detail::RoutineState> state)
    : state_(std::move(state)) {}

bool RoutineHandle::done() const {
    return state_ == nullptr || state_->finished;
}

void RoutineHandle::Stop() const {
    if (state_) {
        detail::Stop(*state_);
    }
}

// Storing the wait in the promise hands it to ResumeDue, which reads it there to decide when the
// routine is due.
void Routine::Awaiter::await_suspend(Handle h) noexcept {
    h.promise().wait = std::move(wait);
}

// The nested routine runs to its first wait inside StartRoutine, so it may have ended already;
// then no waiter is set and this routine continues without suspending. Without a current owner
// nothing is started, and the empty handle counts as done.
Routine::Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    Component* owner = CurrentOwner();
    RoutineHandle child = owner ? owner->StartRoutine(std::move(nested)) : RoutineHandle();
    if (child && !child.done() && !RunningStack().empty()) {
        child.state()->waiter = RunningStack().back();  // the routine running this co_await
    }
    return await_transform(child);
}

// The lambda holds its own copy of the handle, so the other routine's state lives as long as this
// wait does. A routine that is done now makes the awaiter ready at once.
Routine::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    return Awaiter{WaitUntil([other] { return other.done(); }), other.done()};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far belongs to this object and would leak if the handle were just
        // overwritten.
        if (handle_) {
            handle_.destroy();
        }
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

Component* Routine::CurrentOwner() {
    return RunningStack().empty() ? nullptr : RunningStack().back()->owner;
}

namespace {

Wait Timed(WaitKind kind, float seconds, double now) {
    Wait w;
    w.kind = kind;
    w.seconds = seconds;
    // The wait is kept as an absolute moment: 0.5 seconds asked for at 2.0 gives 2.5, which Ready
    // compares with the same clock that supplied `now`.
    w.until = now + seconds;
    return w;
}

}  // namespace

Wait WaitSeconds(float seconds) {
    return Timed(WaitKind::GameSeconds, seconds, Time::time());
}

Wait WaitRealSeconds(float seconds) {
    return Timed(WaitKind::RealSeconds, seconds, Time::realtimeSinceStartup());
}

Wait WaitUntil(std::function<bool()> condition) {
    Wait w;
    w.kind = WaitKind::Condition;
    w.condition = std::move(condition);
    return w;
}

Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

Wait WaitFor(std::shared_ptr<AsyncOperation> operation) {
    Wait w;
    w.kind = WaitKind::Operation;
    w.operation = std::move(operation);
    return w;
}

namespace detail {

RoutineHandle Start(Component& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    // From here the state owns the coroutine frame, and the emptied `routine` parameter destroys
    // nothing when it goes out of scope.
    state->handle = routine.Release();
    state->owner = &owner;
    if (!state->handle) {
        return {};
    }
    // The state is listed before its first run, so that StopAllOf or StopAll called during that
    // run finds it. The returned handle may already be done.
    Routines().push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void Stop(RoutineState& state) {
    if (state.finished) {
        return;
    }
    state.finished = true;
    // A coroutine must not be destroyed while it executes. For a running one only the flag is set,
    // and Resume destroys the frame once control comes back to it.
    if (!state.running) {
        DestroyFrame(state);
    }
}

void StopAllOf(const Component& owner) {
    // Copy: destroying a frame may run destructors that start or stop other routines.
    auto routines = Routines();
    for (const auto& s : routines) {
        if (s->owner == &owner) {
            Stop(*s);
        }
    }
}

void ResumeDue(bool endOfFrame, std::uint64_t frame) {
    // Resumed routines may start others, which would invalidate iteration over the live list. The
    // copy also keeps each state alive, and routines started during this pass are not visited by
    // it.
    auto snapshot = Routines();
    for (const auto& s : snapshot) {
        // Checked at each one's turn, because a routine resumed earlier in this loop may have
        // stopped it or resumed it as a waiter.
        if (s->finished || s->running || !s->handle) {
            continue;
        }
        const Wait& w = s->handle.promise().wait;
        // The end-of-frame pass ignores notBefore. A routine that ran in frame 10 and then awaited
        // EndOfFrame has notBefore 11, yet is resumed at the end of frame 10.
        const bool due =
            endOfFrame ? w.kind == WaitKind::EndOfFrame : (s->notBefore <= frame && Ready(w));
        if (due) {
            Resume(s);
        }
    }
    std::erase_if(Routines(), [](const auto& s) { return s->finished; });
}

void StopAll() {
    auto routines = Routines();
    for (const auto& s : routines) {
        Stop(*s);
    }
    // A routine that calls this while running leaves the list as well; whoever called Resume still
    // holds its state, so its frame is destroyed when it suspends.
    std::erase_if(Routines(), [](const auto& s) { return s->finished; });
}

}  // namespace detail
}  // namespace vantrel::engine
