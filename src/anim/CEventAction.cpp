// An action that runs one callback and finishes at once.
#include "anim/CEventAction.h"

#include <utility>

namespace vantrel::anim {

CEventAction* CEventAction::Allocate(Callback ac) {
    CEventAction* action = Take();
    action->mEvent = std::move(ac);
    return action;
}

void CEventAction::OnRecycle() {
    mEvent = nullptr;
}

bool CEventAction::OnExecute(float /*t*/) {
    if (mEvent) {
        mEvent();
    }
    return true;
}

void CEventAction::Dispose() {
    ReturnToPool();
}

}  // namespace vantrel::anim
