// The one pool of each poolable plain class, itself a singleton.
#pragma once

#include <algorithm>
#include <concepts>
#include <memory>

#include "core/CDefaultFactory.h"
#include "core/CPool.h"
#include "core/CSingletonProperty.h"
#include "core/IPoolable.h"
#include "core/ISingleton.h"
#include "core/PoolLog.h"

namespace vantrel::core {

/// @brief What a class kept in a CDefaultPool must offer.
template <class T>
concept PoolableType = std::derived_from<T, IPoolable> && std::default_initializable<T>;

/// @brief Pool of T objects made with `new T()`.
///
/// The pool owns what lies in its cache; a handed-out object belongs to its holder until it is
/// recycled. An object that finds the cache full is cleared and deleted.
template <PoolableType T>
class CDefaultPool final : public CPool<T*>, public ISingleton {
  public:
    CDefaultPool() : CPool<T*>(std::make_unique<CDefaultFactory<T>>()) {}
    ~CDefaultPool() override {
        for (T* obj : this->mCacheStack) {
            delete obj;
        }
    }
    CDefaultPool(const CDefaultPool&) = delete;
    CDefaultPool& operator=(const CDefaultPool&) = delete;

    /// @brief The one pool for T.
    static CDefaultPool& Instance() { return CSingletonProperty<CDefaultPool>::Instance(); }

    void OnSingletonInit() override {}

    /// @brief Sets the cache limit and, when the cache holds fewer than min(maxCount, initCount)
    /// objects, makes that many ahead (those that find the cache full are let go).
    void Init(int maxCount, int initCount) {
        this->mMaxCount = maxCount;
        const int n = std::min(maxCount, initCount);
        if (this->CurCount() >= n) {
            return;
        }
        for (int i = 0; i < n; ++i) {
            Recycle(this->mFactory->Create());
        }
    }

    /// @brief The cache limit; 0 or less means no limit.
    int MaxCount() const { return this->mMaxCount; }
    /// @brief Sets the cache limit and lets go of the cached objects above a positive limit.
    void SetMaxCount(int value) {
        this->mMaxCount = value;
        while (value > 0 && this->CurCount() > value) {
            delete this->mCacheStack.back();
            this->mCacheStack.pop_back();
        }
    }

    /// @brief An object with IsRecycle false: the one cached last, or a new one.
    T* Allocate() override {
        T* obj = CPool<T*>::Allocate();
        obj->SetIsRecycle(false);
        return obj;
    }

    /// @brief Clears `obj` and caches it (true), or deletes it when the cache is full (false).
    bool Recycle(T* obj) override {
        if (obj == nullptr || obj->IsRecycle()) {
            LogRepeatRecycle();
            return false;
        }
        obj->OnRecycle();
        if (!this->HasRoom()) {
            delete obj;
            return false;
        }
        obj->SetIsRecycle(true);
        this->mCacheStack.push_back(obj);
        return true;
    }
};

}  // namespace vantrel::core
