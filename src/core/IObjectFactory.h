// The interface of the factories that pools use when their cache is empty.
#pragma once

namespace vantrel::core {

/// @brief Makes one new object of type T (a pointer or a handle) per call.
template <class T>
class IObjectFactory {
  public:
    virtual ~IObjectFactory() = default;

    /// @brief One new object.
    virtual T Create() = 0;
};

}  // namespace vantrel::core
