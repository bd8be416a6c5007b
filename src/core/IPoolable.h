// The interface of plain objects kept in a CDefaultPool<T>.
#pragma once

namespace vantrel::core {

/// @brief An object that can lie in a pool's cache and be handed out again.
class IPoolable {
  public:
    virtual ~IPoolable() = default;

    /// @brief True while the object lies in a pool's cache.
    virtual bool IsRecycle() const = 0;
    /// @brief Sets the cached flag (only pools call this).
    virtual void SetIsRecycle(bool value) = 0;
    /// @brief Clears the object's state when it is handed back.
    virtual void OnRecycle() = 0;
};

}  // namespace vantrel::core
