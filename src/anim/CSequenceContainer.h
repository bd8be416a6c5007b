// A container that runs its children one after the other.
#pragma once

#include <cstddef>
#include <vector>

#include "anim/CPooledAction.h"
#include "anim/IActionContainer.h"

namespace vantrel::anim {

/// @brief Steps one child per frame, in append order; finishes one frame after its last child.
class CSequenceContainer : public IActionContainer, public CPooledAction<CSequenceContainer> {
  public:
    CSequenceContainer() = default;

    /// @brief An empty sequence from the pool.
    static CSequenceContainer* Allocate();

    /// @brief Adds `ac` (owned from now on) at the end; a repeat-forever container is refused
    /// with an error log, and null is ignored. Returns this sequence for chaining.
    CSequenceContainer* Append(IAction* ac);

    /// @brief Number of children appended.
    std::size_t ChildCount() const { return mActions.size(); }

    bool OnExecute(float dt) override;
    void Reset() override;
    void Dispose() override;
    void OnRecycle() override;

  private:
    std::vector<IAction*> mActions;
    int mIndex = 0;  // the child now running
};

}  // namespace vantrel::anim
