// The pool side shared by every action class: the cached flag, the way in and out of the
// class's own CDefaultPool, and an allocation stamp that tells a live action from a stale one.
#pragma once

#include <cstdint>

#include "core/CDefaultPool.h"
#include "core/IPoolable.h"

namespace vantrel::anim {

/// @brief Cached flag and allocation stamp of a pooled action.
class CPooledActionBase : public core::IPoolable {
  public:
    CPooledActionBase(const CPooledActionBase&) = delete;
    CPooledActionBase& operator=(const CPooledActionBase&) = delete;

    bool IsRecycle() const override { return mIsRecycle; }
    void SetIsRecycle(bool value) override { mIsRecycle = value; }

    /// @brief A number unique to the current allocation of this object; 0 while it is not
    /// handed out.
    std::uint64_t Serial() const { return mSerial; }
    /// @brief True while `obj` points at an action object that has not been deleted. Main
    /// thread only.
    static bool Exists(const CPooledActionBase* obj);

    /// @brief True while a container or the scheduler owns this allocation. Kept by the script
    /// binding, which refuses to give one action two owners; cleared on each allocation.
    bool Claimed() const { return mClaimed; }
    /// @brief The container this allocation was appended to through the binding, or null.
    CPooledActionBase* Parent() const { return mParent; }
    /// @brief Marks the allocation as owned, by `parent` or (null) by the scheduler.
    void Claim(CPooledActionBase* parent) {
        mClaimed = true;
        mParent = parent;
    }
    /// @brief Marks the allocation as owned by its caller again.
    void Release() {
        mClaimed = false;
        mParent = nullptr;
    }

  protected:
    CPooledActionBase();
    ~CPooledActionBase() override;

    /// @brief Gives the object a new serial as it is handed out.
    void Stamp();
    /// @brief Clears the serial as the object goes back.
    void Unstamp() { mSerial = 0; }

  private:
    bool mIsRecycle = false;
    std::uint64_t mSerial = 0;
    bool mClaimed = false;
    CPooledActionBase* mParent = nullptr;
};

/// @brief Takes objects of `Derived` from, and returns them to, `CDefaultPool<Derived>`.
template <class Derived>
class CPooledAction : public CPooledActionBase {
  protected:
    /// @brief An object from the pool, stamped as a new allocation.
    static Derived* Take() {
        Derived* obj = core::CDefaultPool<Derived>::Instance().Allocate();
        obj->Stamp();
        return obj;
    }
    /// @brief Hands this object back to its pool (which may delete it).
    void ReturnToPool() {
        Unstamp();
        core::CDefaultPool<Derived>::Instance().Recycle(static_cast<Derived*>(this));
    }
};

}  // namespace vantrel::anim
