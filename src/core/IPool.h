// The interface of object pools with a bounded cache.
#pragma once

namespace vantrel::core {

/// @brief Hands out objects of type T (a pointer or a handle) and takes them back.
template <class T>
class IPool {
  public:
    virtual ~IPool() = default;

    /// @brief An object, from the cache when it holds one.
    virtual T Allocate() = 0;
    /// @brief Takes `obj` back; true when it went into the cache.
    virtual bool Recycle(T obj) = 0;
};

}  // namespace vantrel::core
