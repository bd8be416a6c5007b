// The factory of CDefaultPool<T>: plain `new T()`.
#pragma once

#include <concepts>

#include "core/IObjectFactory.h"

namespace vantrel::core {

/// @brief Makes objects of T with its parameterless constructor; the caller owns them.
template <std::default_initializable T>
class CDefaultFactory final : public IObjectFactory<T*> {
  public:
    /// @brief A new T.
    T* Create() override { return new T(); }
};

}  // namespace vantrel::core
