// Pools of scene objects filed by name.
#include "core/CSceneObjectPoolMgr.h"

#include "core/CSingletonProperty.h"
#include "platform/engine/Log.h"

namespace vantrel::core {

// Maps each name to one pool that it owns and forwards Allocate and Recycle to the pool of exactly
// that name. CreateSceneObjectPool has to come first for a name. No method removes a pool, so a
// reference to one stays valid as long as this register.
CSceneObjectPoolMgr& CSceneObjectPoolMgr::Instance() {
    return CSingletonProperty<CSceneObjectPoolMgr>::Instance();
}

CSceneObjectPool& CSceneObjectPoolMgr::CreateSceneObjectPool(SceneObjectPtr obj,
                                                             const std::string& poolName,
                                                             int maxCount, int initCount) {
    if (auto found = mPools.find(poolName); found != mPools.end()) {
        engine::Log::Error("repeat create pool -> " + poolName);
        return *found->second;
    }
    auto pool = std::make_unique<CSceneObjectPool>(std::move(obj), poolName, maxCount, initCount);
    // Taken before the move; the pool itself stays at its heap address when the map takes
    // ownership or rehashes.
    CSceneObjectPool& filed = *pool;
    mPools.emplace(poolName, std::move(pool));
    return filed;
}

SceneObjectPtr CSceneObjectPoolMgr::Allocate(const std::string& poolName) {
    auto found = mPools.find(poolName);
    if (found == mPools.end()) {
        engine::Log::Error("the pool is null -> " + poolName);
        return nullptr;
    }
    return found->second->Allocate();
}

bool CSceneObjectPoolMgr::Recycle(const std::string& poolName, SceneObjectPtr obj) {
    auto found = mPools.find(poolName);
    if (found == mPools.end()) {
        // The object is neither deactivated nor destroyed on this path.
        return false;
    }
    return found->second->Recycle(std::move(obj));
}

}  // namespace vantrel::core
