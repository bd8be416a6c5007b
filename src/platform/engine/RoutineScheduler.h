// Internal to the engine: the list of running routines and the passes that resume them.
#pragma once

#include <cstdint>

#include "platform/engine/Routine.h"

namespace vantrel::engine::detail {

/// @brief One started routine.
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    /// @brief The first frame in which it may run again (a routine never runs twice a frame).
    std::uint64_t notBefore = 0;
    /// @brief The routine waiting for this one to end (nested routines).
    std::weak_ptr<RoutineState> waiter;
    bool running = false;
    bool finished = false;
};

/// @brief Starts `routine` on `owner` and runs it up to its first wait.
RoutineHandle Start(Component& owner, Routine routine);
/// @brief Stops one routine (deferred to its next suspension when it is running).
void Stop(RoutineState& state);
/// @brief Stops every routine of `owner`.
void StopAllOf(const Component& owner);
/// @brief Resumes the routines that are due in `frame`: those waiting for the end of the frame
/// when `endOfFrame`, else every other ready one that did not run in this frame yet.
void ResumeDue(bool endOfFrame, std::uint64_t frame);
/// @brief Stops every routine.
void StopAll();

}  // namespace vantrel::engine::detail
