// A container that runs its child again and again until the scheduler stops it.
#pragma once

#include "anim/CPooledAction.h"
#include "anim/IActionContainer.h"

namespace vantrel::anim {

/// @brief Runs `mAction` forever; only CActionMgr::StopAction ends it, and it is only ever run at
/// top level.
class CRepeatForeverContainer : public IActionContainer,
                                public CPooledAction<CRepeatForeverContainer> {
  public:
    CRepeatForeverContainer() = default;

    /// @brief A forever repeat of `action` (owned from now on), or null when `action` is null
    /// or is itself a repeat or repeat-forever container.
    static CRepeatForeverContainer* Allocate(IAction* action);

    bool OnExecute(float dt) override;
    /// @brief Refused with an error log: a forever repeat never starts over.
    void Reset() override;
    void Dispose() override;
    void OnRecycle() override;

  private:
    IAction* mAction = nullptr;
};

}  // namespace vantrel::anim
