// An action that waits a number of seconds.
#include "anim/CDelayAction.h"

namespace vantrel::anim {

CDelayAction* CDelayAction::Allocate(float delayTime) {
    CDelayAction* action = Take();
    action->mDelayTime = delayTime;
    action->mTimer = 0.0;
    return action;
}

void CDelayAction::OnRecycle() {
    mDelayTime = 0.0f;
    mTimer = 0.0;
}

bool CDelayAction::OnExecute(float t) {
    // The step's time counts before the test, so a delay of 0.5 s stepped by 0.2 s finishes on the
    // third step, at about 0.6.
    mTimer += t;
    return mTimer >= mDelayTime;
}

void CDelayAction::Reset() {
    mTimer = 0.0;
}

void CDelayAction::Dispose() {
    ReturnToPool();
}

}  // namespace vantrel::anim
