// Makes a singleton object: construct, then run its init hook.
#pragma once

#include <memory>

#include "core/ISingleton.h"

namespace vantrel::core {

/// @brief Makes new singleton objects for CSingletonProperty<T>.
class CSingletonCreator {
  public:
    CSingletonCreator() = delete;

    /// @brief A new T on which OnSingletonInit has run; exceptions of either step pass through.
    template <SingletonType T>
    static std::unique_ptr<T> Create() {
        auto obj = std::make_unique<T>();
        static_cast<ISingleton&>(*obj).OnSingletonInit();
        return obj;
    }
};

}  // namespace vantrel::core
