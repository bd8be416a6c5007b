// Frame-spanning routines: C++20 coroutines that the engine resumes once per frame on the main
// thread. A routine is written as a function returning `Routine` that uses `co_await` on one of
// the waits below, and is started on a component with `Component::StartRoutine`.
//
//     Routine Blink(SceneObject& lamp) {
//         for (;;) {
//             lamp.SetActive(!lamp.activeSelf());
//             co_await WaitSeconds(0.5f);
//         }
//     }
//
// A routine runs at once up to its first wait. It stops when it returns, when it is stopped,
// or when its component is disabled, deactivated or destroyed; its frame and locals are then
// destroyed. An exception that escapes a routine ends it and is written to the error log.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace vantrel::engine {

class AsyncOperation;
class Component;
class Routine;

namespace detail {
struct RoutineState;
}

/// @brief What a suspended routine waits for.
enum class WaitKind {
    NextFrame,    ///< resumed in the next frame's routine pass
    EndOfFrame,   ///< resumed after the UI rebuild pass of this frame
    GameSeconds,  ///< resumed once game time reaches a moment
    RealSeconds,  ///< resumed once real time since start-up reaches a moment
    Condition,    ///< resumed once a predicate returns true
    Operation,    ///< resumed once an asynchronous operation is done
};

/// @brief The state of one wait: which kind and its argument.
struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double until = 0.0;
    float seconds = 0.0f;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
};

/// @brief A handle to a started routine; empty when starting failed.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state);

    /// @brief True when this handle refers to a routine.
    explicit operator bool() const { return state_ != nullptr; }
    /// @brief True once the routine has returned or was stopped (also for an empty handle).
    bool done() const;
    /// @brief Stops the routine; a routine may stop itself.
    void Stop() const;
    bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }
    /// @brief The engine's record of the routine (internal).
    const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

  private:
    std::shared_ptr<detail::RoutineState> state_;
};

/// @brief The coroutine type of frame-spanning routines.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// @brief Awaiter that parks the routine on a wait.
    struct Awaiter {
        Wait wait;
        /// @brief Set when there is nothing to wait for (a nested routine that already ended).
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    /// @brief Promise: keeps the current wait and an escaped exception.
    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
        Awaiter await_transform(Wait w) noexcept { return Awaiter{std::move(w), false}; }
        Awaiter await_transform(Awaiter a) noexcept { return a; }
        /// @brief `co_await Other()` starts the routine on the same component and waits for it
        /// to end; this routine goes on in the same frame as the nested one ends.
        Awaiter await_transform(Routine&& nested);
        /// @brief `co_await handle` waits for a started routine to end.
        Awaiter await_transform(const RoutineHandle& other);
    };

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// @brief Takes the coroutine out; the routine object is empty afterwards.
    Handle Release() noexcept {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    /// @brief The component a nested routine is started on (set by the engine while resuming).
    static Component* CurrentOwner();

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// @brief Waits until the next frame's routine pass.
inline Wait NextFrame() {
    Wait w;
    w.kind = WaitKind::NextFrame;
    return w;
}
/// @brief Waits until the end of this frame (after the UI rebuild pass).
inline Wait EndOfFrame() {
    Wait w;
    w.kind = WaitKind::EndOfFrame;
    return w;
}
/// @brief Waits for `seconds` of game time (scaled by the time scale).
Wait WaitSeconds(float seconds);
/// @brief Waits for `seconds` of real time (not scaled).
Wait WaitRealSeconds(float seconds);
/// @brief Waits until `condition` returns true; checked once per frame.
Wait WaitUntil(std::function<bool()> condition);
/// @brief Waits while `condition` returns true; checked once per frame.
Wait WaitWhile(std::function<bool()> condition);
/// @brief Waits until the operation is done (a null operation does not wait).
Wait WaitFor(std::shared_ptr<AsyncOperation> operation);

}  // namespace vantrel::engine
