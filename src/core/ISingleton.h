// The interface of classes made by CSingletonProperty<T>: one hook run right after construction.
#pragma once

#include <concepts>

namespace vantrel::core {

/// @brief A class with one lazily made, process-wide instance.
class ISingleton {
  public:
    virtual ~ISingleton() = default;

    /// @brief Runs exactly once on a new instance, right after its parameterless constructor.
    virtual void OnSingletonInit() = 0;
};

/// @brief What a singleton class must offer: the interface and a public parameterless constructor.
template <class T>
concept SingletonType = std::derived_from<T, ISingleton> && std::default_initializable<T>;

}  // namespace vantrel::core
