// The scripts' handle to an action.
#include "anim/ScriptAction.h"

#include <stdexcept>
#include <string>

namespace vantrel::anim {

CPooledActionBase* ScriptAction::Pooled() const {
    // The serial is unique to one allocation: a recycled or reallocated object no longer has it.
    if (!CPooledActionBase::Exists(mPooled) || mPooled->Serial() != mSerial) {
        return nullptr;
    }
    return mPooled;
}

IAction* ScriptAction::Require(const char* what) const {
    IAction* action = Get();
    if (action == nullptr) {
        throw std::invalid_argument(std::string(what) +
                                    " has finished or was stopped and is no longer usable");
    }
    return action;
}

IAction* RequireFreeChild(const ScriptAction& child, const ScriptAction* parent) {
    IAction* action = child.Require("the child action");
    CPooledActionBase* pooled = child.Pooled();
    if (pooled->Claimed()) {
        throw std::invalid_argument(
            "the child action already belongs to a container or is running");
    }
    for (CPooledActionBase* p = parent != nullptr ? parent->Pooled() : nullptr; p != nullptr;
         p = p->Parent()) {
        if (p == pooled) {
            throw std::invalid_argument("an action cannot contain itself");
        }
    }
    return action;
}

}  // namespace vantrel::anim
