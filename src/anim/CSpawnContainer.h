// A container that runs its children side by side.
#pragma once

#include <cstddef>
#include <vector>

#include "anim/CPooledAction.h"
#include "anim/IActionContainer.h"

namespace vantrel::anim {

/// @brief Steps every running child each frame; finishes on the first step at which none was
/// still running.
class CSpawnContainer : public CPooledAction<CSpawnContainer>, public IActionContainer {
  public:
    CSpawnContainer() = default;

    /// @brief An empty spawn from the pool.
    static CSpawnContainer* Allocate();

    /// @brief Adds `ac` (owned from now on) as a running child; a repeat-forever container is
    /// refused with an error log, and null is ignored. Returns this spawn for chaining.
    CSpawnContainer* Append(IAction* ac);

    void OnRecycle() override;
    /// @brief Number of children appended.
    std::size_t ChildCount() const { return mActions.size(); }

    bool OnExecute(float dt) override;
    void Reset() override;
    void Dispose() override;

  private:
    static constexpr int kRunning = 1;
    static constexpr int kFinished = 0;

    std::vector<IAction*> mActions;
    std::vector<int> mActionState;  // one per child: kRunning or kFinished
};

}  // namespace vantrel::anim
