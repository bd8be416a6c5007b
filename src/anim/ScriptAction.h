// The scripts' handle to an action: it remembers which allocation it was made for, so that a
// script keeping it after the action finished (and went back to its pool) gets an error instead
// of reaching a reused or deleted object.
#pragma once

#include <cstdint>

#include "anim/CPooledAction.h"
#include "anim/IAction.h"

namespace vantrel::anim {

/// @brief A script-held reference to one allocation of an action.
class ScriptAction {
  public:
    ScriptAction(CPooledActionBase* pooled, IAction* action)
        : mPooled(pooled), mAction(action), mSerial(pooled->Serial()) {}
    virtual ~ScriptAction() = default;

    /// @brief The pool side of the action while this allocation lives, else null.
    CPooledActionBase* Pooled() const;
    /// @brief The action while this allocation lives, else null.
    IAction* Get() const { return Pooled() != nullptr ? mAction : nullptr; }
    /// @brief Like Get, but throws std::invalid_argument naming `what` once it is gone.
    IAction* Require(const char* what) const;

  private:
    CPooledActionBase* mPooled;
    IAction* mAction;
    std::uint64_t mSerial;
};

/// @brief The handle type of one action class, so that each class has its own script class.
template <class A>
class ScriptActionOf final : public ScriptAction {
  public:
    explicit ScriptActionOf(A* action) : ScriptAction(action, action) {}
    /// @brief The action while this allocation lives; throws std::invalid_argument once gone.
    A& Action() const { return static_cast<A&>(*Require("the action")); }
};

/// @brief Checks that `child` may be given to a new owner: alive, owned by nobody, and neither
/// `parent` (a container it goes into, when given) nor one of its ancestors. Throws
/// std::invalid_argument otherwise.
IAction* RequireFreeChild(const ScriptAction& child, const ScriptAction* parent = nullptr);

}  // namespace vantrel::anim
