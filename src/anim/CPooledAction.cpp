// The pool side shared by every action class.
#include "anim/CPooledAction.h"

#include <unordered_set>

namespace vantrel::anim {

namespace {

// Every action object alive. Kept for the whole process (never destroyed), so that objects
// deleted during static destruction still find it.
std::unordered_set<const CPooledActionBase*>& LiveActions() {
    static auto* live = new std::unordered_set<const CPooledActionBase*>();
    return *live;
}

std::uint64_t gNextSerial = 0;

}  // namespace

CPooledActionBase::CPooledActionBase() {
    LiveActions().insert(this);
}

CPooledActionBase::~CPooledActionBase() {
    LiveActions().erase(this);
}

bool CPooledActionBase::Exists(const CPooledActionBase* obj) {
    return obj != nullptr && LiveActions().contains(obj);
}

void CPooledActionBase::Stamp() {
    mSerial = ++gNextSerial;
    Release();
}

}  // namespace vantrel::anim
