// A container that runs its child a fixed number of times.
#pragma once

#include "anim/CPooledAction.h"
#include "anim/IActionContainer.h"

namespace vantrel::anim {

/// @brief Runs `mAction` `mRepeatMaxCount` times in a row; a count of 0 or less finishes at once.
class CRepeatContainer : public IActionContainer, public CPooledAction<CRepeatContainer> {
  public:
    CRepeatContainer() = default;

    /// @brief A repeat of `action` (owned from now on) `count` times, or null when `action` is
    /// null or is itself a repeat or repeat-forever container.
    static CRepeatContainer* Allocate(IAction* action, int count);

    bool OnExecute(float dt) override;
    void Reset() override;
    void Dispose() override;
    void OnRecycle() override {}

  private:
    IAction* mAction = nullptr;
    int mRepeatMaxCount = 0;
    int mRepeatCount = 0;
};

}  // namespace vantrel::anim
