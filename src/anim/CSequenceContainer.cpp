// A container that runs its children one after the other.
#include "anim/CSequenceContainer.h"

#include "anim/ChildRules.h"

namespace vantrel::anim {

CSequenceContainer* CSequenceContainer::Allocate() {
    return Take();
}

CSequenceContainer* CSequenceContainer::Append(IAction* ac) {
    if (AcceptsListChild(ac,
                         "CSequenceContainer Error : dont allow append CRepeatForeverContainer")) {
        mActions.push_back(ac);
    }
    return this;
}

bool CSequenceContainer::OnExecute(float dt) {
    if (mIndex >= static_cast<int>(mActions.size())) {
        return true;
    }
    if (mActions[mIndex]->OnExecute(dt)) {
        ++mIndex;
    }
    return false;
}

void CSequenceContainer::Reset() {
    mIndex = 0;
    for (IAction* child : mActions) {
        child->Reset();
    }
}

void CSequenceContainer::Dispose() {
    for (IAction* child : mActions) {
        child->Dispose();
    }
    ReturnToPool();
}

void CSequenceContainer::OnRecycle() {
    mActions.clear();  // keeps its capacity, so a reused sequence does not allocate again
    mIndex = 0;
}

}  // namespace vantrel::anim
