// The engine's null test: a handle to a scene object or component counts as null when it is
// empty or when the thing it points at was destroyed, wherever the handle is kept.
#pragma once

#include <memory>

namespace vantrel::engine {

/// @brief True for a null pointer and for a destroyed object or component.
template <class T>
bool IsNull(const T* p) {
    return p == nullptr || p->destroyed();
}
/// @brief True for an empty handle and for a destroyed object or component.
template <class T>
bool IsNull(const std::shared_ptr<T>& p) {
    return p == nullptr || p->destroyed();
}
/// @brief True for an expired handle and for a destroyed object or component.
template <class T>
bool IsNull(const std::weak_ptr<T>& p) {
    return IsNull(p.lock());
}

}  // namespace vantrel::engine
