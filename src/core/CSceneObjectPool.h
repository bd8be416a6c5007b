// A bounded pool of copies of one template scene object.
#pragma once

#include <string>
#include <vector>

#include "core/CPool.h"
#include "core/CSceneObjectFactory.h"

namespace vantrel::core {

/// @brief Keeps inactive copies of a template; a copy that finds the cache full is destroyed.
class CSceneObjectPool final : public CPool<SceneObjectPtr> {
  public:
    /// @brief A pool of clones of `obj`, with min(maxCount, initCount) copies made ahead.
    CSceneObjectPool(SceneObjectPtr obj, std::string poolName, int maxCount = 5, int initCount = 0);

    /// @brief The name under which CSceneObjectPoolMgr files this pool.
    const std::string& PoolName() const { return mPoolName; }

    /// @brief The cache limit; 0 or less means no limit.
    int MaxCount() const { return mMaxCount; }
    /// @brief Sets the cache limit and destroys the cached objects above a positive limit.
    void SetMaxCount(int value);

    /// @brief A cached copy, still inactive (the caller activates it), or a new clone.
    /// Cached copies destroyed meanwhile (a scene change) are skipped.
    SceneObjectPtr Allocate() override;
    /// @brief Deactivates and caches `obj` (true); destroys it when the cache is full (false).
    bool Recycle(SceneObjectPtr obj) override;

  private:
    /// @brief Pops the top of the cache and forgets its id.
    SceneObjectPtr Pop();

    std::string mPoolName;
    std::vector<int> mUniqueIdList;  // instance ids of exactly the cached objects
};

}  // namespace vantrel::core
