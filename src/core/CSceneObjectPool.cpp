// A bounded pool of copies of one template scene object.
#include "core/CSceneObjectPool.h"

#include <algorithm>
#include <memory>

#include "core/PoolLog.h"
#include "platform/engine/NullTest.h"

namespace vantrel::core {

// Keeps inactive clones of a template for reuse, up to a limit. Recycle files an object in the
// cache and its id in mUniqueIdList, and Pop removes both, so the two stay in step. The limit is
// set before the clones are made because Recycle checks it; a limit of 0 makes none ahead.
CSceneObjectPool::CSceneObjectPool(SceneObjectPtr obj, std::string poolName, int maxCount,
                                   int initCount)
    : CPool<SceneObjectPtr>(std::make_unique<CSceneObjectFactory>(std::move(obj))),
      mPoolName(std::move(poolName)) {
    SetMaxCount(maxCount);
    const int n = std::min(maxCount, initCount);
    for (int i = 0; i < n; ++i) {
        Recycle(mFactory->Create());
    }
}

void CSceneObjectPool::SetMaxCount(int value) {
    mMaxCount = value;
    while (value > 0 && CurCount() > value) {
        SceneObjectPtr obj = Pop();
        if (!engine::IsNull(obj)) {
            obj->Destroy();
        }
    }
}

// Skips cached objects destroyed in the meantime. One from the cache comes back still inactive;
// the caller activates it.
SceneObjectPtr CSceneObjectPool::Allocate() {
    while (!mCacheStack.empty()) {
        SceneObjectPtr obj = Pop();
        if (!engine::IsNull(obj)) {
            return obj;
        }
    }
    return mFactory->Create();
}

bool CSceneObjectPool::Recycle(SceneObjectPtr obj) {
    if (engine::IsNull(obj) || std::find(mUniqueIdList.begin(), mUniqueIdList.end(),
                                         obj->instanceId()) != mUniqueIdList.end()) {
        LogRepeatRecycle();
        return false;
    }
    if (!HasRoom()) {
        obj->Destroy();
        return false;
    }
    obj->SetActive(false);
    // The id is read before the next line moves `obj` away and leaves it null.
    mUniqueIdList.push_back(obj->instanceId());
    mCacheStack.push_back(std::move(obj));
    return true;
}

// The cache must not be empty; both callers check that first.
SceneObjectPtr CSceneObjectPool::Pop() {
    SceneObjectPtr obj = std::move(mCacheStack.back());
    mCacheStack.pop_back();
    // The id goes even for a destroyed object, whose id is still the one that was filed.
    auto id = std::find(mUniqueIdList.begin(), mUniqueIdList.end(), obj->instanceId());
    if (id != mUniqueIdList.end()) {
        mUniqueIdList.erase(id);
    }
    return obj;
}

}  // namespace vantrel::core
