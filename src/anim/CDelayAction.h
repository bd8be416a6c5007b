// An action that waits a number of seconds.
#pragma once

#include "anim/CPooledAction.h"
#include "anim/IAction.h"

namespace vantrel::anim {

/// @brief Waits `mDelayTime` seconds; a delay of 0 finishes on its first step.
class CDelayAction : public CPooledAction<CDelayAction>, public IAction {
  public:
    CDelayAction() = default;

    /// @brief A delay of `delayTime` seconds from the pool, with its timer at 0.
    static CDelayAction* Allocate(float delayTime);

    void OnRecycle() override;
    bool OnExecute(float t) override;
    void Reset() override;
    void Dispose() override;

  private:
    float mDelayTime = 0.0f;
    /// @brief Seconds waited so far, summed in double so that short frames add up exactly.
    double mTimer = 0.0;
};

}  // namespace vantrel::anim
