// A container that runs its child again and again until the scheduler stops it.
#include "anim/CRepeatForeverContainer.h"

#include "anim/ChildRules.h"
#include "platform/engine/Log.h"

namespace vantrel::anim {

// Steps one child per call and restarts it when it reports its end, so the container itself never
// reports one. The child check comes before an object is taken from the pool, so a refused action
// leaves the pool untouched.
CRepeatForeverContainer* CRepeatForeverContainer::Allocate(IAction* action) {
    if (!AcceptsRepeatChild(
            action, "CRepeatForeverContainer Error :dont allow allocate CRepeatForeverContainer",
            "CRepeatForeverContainer Error :dont allow allocate CRepeatContainer")) {
        return nullptr;
    }
    CRepeatForeverContainer* container = Take();
    container->mAction = action;
    return container;
}

bool CRepeatForeverContainer::OnExecute(float dt) {
    if (mAction->OnExecute(dt)) {
        // Only rewinds the child; its next step waits for the next call, so a child that finishes
        // at once still runs just once per frame.
        mAction->Reset();
    }
    return false;
}

void CRepeatForeverContainer::Reset() {
    engine::Log::Error("CRepeatForeverContainer Error : dont allow call 'Reset'");
}

void CRepeatForeverContainer::Dispose() {
    if (mAction != nullptr) {
        mAction->Dispose();
    }
    ReturnToPool();
}

void CRepeatForeverContainer::OnRecycle() {
    mAction = nullptr;
}

}  // namespace vantrel::anim
