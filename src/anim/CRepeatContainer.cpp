// A container that runs its child a fixed number of times.
#include "anim/CRepeatContainer.h"

#include "anim/ChildRules.h"

namespace vantrel::anim {

CRepeatContainer* CRepeatContainer::Allocate(IAction* action, int count) {
    if (!AcceptsRepeatChild(action,
                            "CRepeatContainer Error :dont allow allocate CRepeatForeverContainer",
                            "CRepeatContainer Error :dont allow allocate CRepeatContainer")) {
        return nullptr;
    }
    CRepeatContainer* container = Take();
    container->mRepeatMaxCount = count;
    container->mRepeatCount = 0;
    container->mAction = action;
    return container;
}

bool CRepeatContainer::OnExecute(float dt) {
    if (mRepeatCount >= mRepeatMaxCount) {
        return true;
    }
    if (!mAction->OnExecute(dt)) {
        return false;
    }
    // The last run finishes the container in the same frame; earlier runs restart next frame.
    if (++mRepeatCount >= mRepeatMaxCount) {
        return true;
    }
    mAction->Reset();
    return false;
}

void CRepeatContainer::Reset() {
    mRepeatCount = 0;
    mAction->Reset();
}

void CRepeatContainer::Dispose() {
    if (mAction != nullptr) {
        mAction->Dispose();
    }
    mAction = nullptr;
    ReturnToPool();
}

}  // namespace vantrel::anim
