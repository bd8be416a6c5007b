// The interface of the scheduler's actions.
#pragma once

namespace vantrel::anim {

/// @brief A small timed program stepped once per frame.
class IAction {
  public:
    virtual ~IAction() = default;

    /// @brief Advances by `t` seconds; true when the action has finished.
    virtual bool OnExecute(float t) = 0;
    /// @brief Makes the action start over.
    virtual void Reset() = 0;
    /// @brief Returns the action, after its children, to its pool; do not use it afterwards.
    virtual void Dispose() = 0;
};

}  // namespace vantrel::anim
