// The action scheduler: a manager component that steps the running action trees once per frame.
#pragma once

#include <memory>
#include <vector>

#include "anim/IActionContainer.h"
#include "core/CMgrBase.h"

namespace vantrel::anim {

/// @brief Runs top-level action containers, one step per frame, and disposes each finished tree.
class CActionMgr : public core::CMgrBase {
  public:
    /// @brief Cache limit of each action pool.
    static constexpr int MAX_SIZE = 5;

    CActionMgr() = default;
    /// @brief Disposes the trees still running, which nobody else owns.
    ~CActionMgr() override;
    CActionMgr(const CActionMgr&) = delete;
    CActionMgr& operator=(const CActionMgr&) = delete;

    /// @brief The scheduler, made on scene object "CActionMgr" under "MgrRoot" when absent.
    static std::shared_ptr<CActionMgr> Instance();

    /// @brief Sets the six action pools to a cache limit of MAX_SIZE.
    void Init();
    /// @brief Appends `action` (owned by the scheduler until it finishes or is stopped) to the
    /// running list. Null and an action already running are ignored.
    void RunAction(IActionContainer* action);
    /// @brief Stops a running container: during the pass it is disposed once the pass is done,
    /// outside the pass it is only taken off the list and belongs to the caller again.
    void StopAction(IActionContainer* action);

    /// @brief True once Init ran.
    bool IsInited() const { return mIsInited; }
    /// @brief True while `action` is in the running list.
    bool IsRunning(const IAction* action) const;

    /// @brief The per-frame pass.
    void Update() override;

  private:
    static inline std::weak_ptr<CActionMgr> mInstance;

    bool mIsInited = false;
    bool mIsLocked = false;                    // true while the pass walks the list
    std::vector<IAction*> mActionNodeList;     // running containers, in the order they were run
    std::vector<IAction*> mInvalidActionList;  // stops requested during the pass
};

}  // namespace vantrel::anim
