// A container that runs its children side by side.
#include "anim/CSpawnContainer.h"

#include <cstddef>

#include "anim/ChildRules.h"

namespace vantrel::anim {

// Steps its children side by side, using two parallel vectors: entry i of the state vector tells
// whether child i still runs. Append, Reset and OnRecycle change both together, because stepping
// reads one with the other's index.
CSpawnContainer* CSpawnContainer::Allocate() {
    return Take();
}

CSpawnContainer* CSpawnContainer::Append(IAction* ac) {
    if (AcceptsListChild(ac,
                         "CSpawnNodeContainer Error :dont allow append CRepeatForeverContainer")) {
        mActions.push_back(ac);
        mActionState.push_back(kRunning);
    }
    return this;
}

void CSpawnContainer::OnRecycle() {
    mActions.clear();  // both keep their capacity for the next use
    mActionState.clear();
}

bool CSpawnContainer::OnExecute(float dt) {
    bool finished = true;
    for (std::size_t i = 0; i < mActions.size(); ++i) {
        if (mActionState[i] != kRunning) {
            continue;
        }
        if (mActions[i]->OnExecute(dt)) {
            mActionState[i] = kFinished;
        }
        // Cleared even if the child finished in this very step, so the end shows one step later: a
        // lone child ending at step 3 makes step 4 return true. An empty spawn returns true at
        // once.
        finished = false;
    }
    return finished;
}

void CSpawnContainer::Reset() {
    for (std::size_t i = 0; i < mActions.size(); ++i) {
        mActions[i]->Reset();
        mActionState[i] = kRunning;
    }
}

void CSpawnContainer::Dispose() {
    for (IAction* child : mActions) {
        child->Dispose();
    }
    ReturnToPool();
}

}  // namespace vantrel::anim
