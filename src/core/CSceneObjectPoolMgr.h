// Pools of scene objects filed by name.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/CSceneObjectPool.h"
#include "core/ISingleton.h"

namespace vantrel::core {

/// @brief The process-wide register of scene-object pools by exact name.
class CSceneObjectPoolMgr final : public ISingleton {
  public:
    /// @brief The one register.
    static CSceneObjectPoolMgr& Instance();

    void OnSingletonInit() override {}

    /// @brief Files a new pool under `poolName`; a name in use logs an error and gives the
    /// existing pool unchanged.
    CSceneObjectPool& CreateSceneObjectPool(SceneObjectPtr obj, const std::string& poolName,
                                            int maxCount, int initCount);
    /// @brief An object of the named pool; null with an error log when there is no such pool.
    SceneObjectPtr Allocate(const std::string& poolName);
    /// @brief Hands `obj` back to the named pool; false (no log) when there is no such pool.
    bool Recycle(const std::string& poolName, SceneObjectPtr obj);

  private:
    std::unordered_map<std::string, std::unique_ptr<CSceneObjectPool>> mPools;
};

}  // namespace vantrel::core
