// Base of every engine operation that finishes in a later frame (web requests, bundle loads);
// routines can wait for one with `co_await Wait(op)`.
#pragma once

namespace vantrel::engine {

/// @brief An operation that finishes in a later frame.
class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    /// @brief True once the operation has finished, successfully or not.
    virtual bool isDone() const = 0;
    /// @brief Progress from 0 to 1.
    virtual float progress() const = 0;
};

}  // namespace vantrel::engine
