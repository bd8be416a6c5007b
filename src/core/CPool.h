// The common part of the bounded pools: a factory, a last-in-first-out cache and its limit.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/IObjectFactory.h"
#include "core/IPool.h"

namespace vantrel::core {

/// @brief A pool that hands out the object cached last, or a new one from its factory.
template <class T>
class CPool : public IPool<T> {
  public:
    /// @brief Number of objects in the cache.
    int CurCount() const { return static_cast<int>(mCacheStack.size()); }

    /// @brief Pops the object pushed last, or makes a new one when the cache is empty.
    T Allocate() override {
        if (mCacheStack.empty()) {
            return mFactory->Create();
        }
        T obj = std::move(mCacheStack.back());
        mCacheStack.pop_back();
        return obj;
    }

  protected:
    explicit CPool(std::unique_ptr<IObjectFactory<T>> factory) : mFactory(std::move(factory)) {}

    /// @brief True when one more object fits: a limit of 0 or less means no limit.
    bool HasRoom() const { return mMaxCount <= 0 || CurCount() < mMaxCount; }

    std::unique_ptr<IObjectFactory<T>> mFactory;
    std::vector<T> mCacheStack;  // top of the stack at the back
    int mMaxCount = 5;
};

}  // namespace vantrel::core
