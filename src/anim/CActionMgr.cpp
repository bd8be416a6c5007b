// The action scheduler.
#include "anim/CActionMgr.h"

#include <algorithm>

#include "anim/CDelayAction.h"
#include "anim/CEventAction.h"
#include "anim/CRepeatContainer.h"
#include "anim/CRepeatForeverContainer.h"
#include "anim/CSequenceContainer.h"
#include "anim/CSpawnContainer.h"
#include "core/CDefaultPool.h"
#include "platform/engine/Log.h"
#include "platform/engine/NullTest.h"
#include "platform/engine/Time.h"

namespace vantrel::anim {

namespace {

constexpr const char* kNotInit = "CActionMgr Error : not init";

}  // namespace

std::shared_ptr<CActionMgr> CActionMgr::Instance() {
    std::shared_ptr<CActionMgr> mgr = mInstance.lock();
    if (engine::IsNull(mgr)) {
        mgr = CreateNode<CActionMgr>("CActionMgr");
        mInstance = mgr;
    }
    return mgr;
}

CActionMgr::~CActionMgr() {
    for (IAction* action : mActionNodeList) {
        action->Dispose();
    }
}

void CActionMgr::Init() {
    core::CDefaultPool<CSequenceContainer>::Instance().Init(MAX_SIZE, 0);
    core::CDefaultPool<CSpawnContainer>::Instance().Init(MAX_SIZE, 0);
    core::CDefaultPool<CRepeatContainer>::Instance().Init(MAX_SIZE, 0);
    core::CDefaultPool<CRepeatForeverContainer>::Instance().Init(MAX_SIZE, 0);
    core::CDefaultPool<CDelayAction>::Instance().Init(MAX_SIZE, 0);
    core::CDefaultPool<CEventAction>::Instance().Init(MAX_SIZE, 0);
    mIsInited = true;
}

bool CActionMgr::IsRunning(const IAction* action) const {
    return std::find(mActionNodeList.begin(), mActionNodeList.end(), action) !=
           mActionNodeList.end();
}

void CActionMgr::RunAction(IActionContainer* action) {
    if (!mIsInited) {
        engine::Log::Error(kNotInit);
    }
    // Running one tree twice would step it twice a frame and dispose it twice.
    if (action == nullptr || IsRunning(action)) {
        return;
    }
    mActionNodeList.push_back(action);
}

void CActionMgr::StopAction(IActionContainer* action) {
    if (!mIsInited) {
        engine::Log::Error(kNotInit);
        return;
    }
    auto found = std::find(mActionNodeList.begin(), mActionNodeList.end(), action);
    if (found == mActionNodeList.end()) {
        engine::Log::Error("CActionMgr Error : the action is not included in list");
        return;
    }
    if (mIsLocked) {
        mInvalidActionList.push_back(action);
        return;
    }
    mActionNodeList.erase(found);
}

void CActionMgr::Update() {
    if (!mIsInited) {
        engine::Log::Error(kNotInit);
    }
    const float dt = engine::Time::deltaTime();
    mIsLocked = true;
    // Backwards, by index: containers run from a callback are appended behind the walk and
    // first step next frame, and removing entry i leaves the entries still to visit in place.
    for (std::size_t i = mActionNodeList.size(); i-- > 0;) {
        IAction* action = mActionNodeList[i];
        if (action->OnExecute(dt)) {
            mActionNodeList.erase(mActionNodeList.begin() + static_cast<std::ptrdiff_t>(i));
            action->Dispose();
        }
    }
    mIsLocked = false;
    for (IAction* action : mInvalidActionList) {
        // A container that finished in this pass was disposed already, and one stopped twice
        // is only disposed once.
        auto found = std::find(mActionNodeList.begin(), mActionNodeList.end(), action);
        if (found != mActionNodeList.end()) {
            mActionNodeList.erase(found);
            action->Dispose();
        }
    }
    mInvalidActionList.clear();
}

}  // namespace vantrel::anim
