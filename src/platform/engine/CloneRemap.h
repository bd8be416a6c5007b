// Reference remapping for clones: a component of a cloned subtree that refers to an object or
// component inside the subtree refers, in the copy, to the copy of it; references to anything
// outside the subtree stay as they were.
#pragma once

#include <memory>

#include "platform/engine/SceneObject.h"

namespace vantrel::engine {

/// @brief The copy of `object` when it was cloned with the map, else `object`.
inline std::shared_ptr<SceneObject> Remapped(const CloneMap& map,
                                             const std::shared_ptr<SceneObject>& object) {
    if (!object) {
        return nullptr;
    }
    const auto it = map.find(object.get());
    return it != map.end() ? it->second : object;
}

/// @brief The copy of `component` (the same n-th component of its type on the copied object)
/// when its object was cloned with the map, else `component`.
template <class T>
std::shared_ptr<T> Remapped(const CloneMap& map, const std::shared_ptr<T>& component) {
    if (!component) {
        return nullptr;
    }
    const auto owner = component->sceneObjectPtr();
    const auto it = owner ? map.find(owner.get()) : map.end();
    if (it == map.end()) {
        return component;
    }
    const auto originals = owner->template GetComponents<T>();
    const auto copies = it->second->template GetComponents<T>();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        if (originals[i] == component) {
            return copies[i];
        }
    }
    return nullptr;
}

/// @brief Remapped for a weak reference.
template <class T>
std::weak_ptr<T> Remapped(const CloneMap& map, const std::weak_ptr<T>& ref) {
    return Remapped(map, ref.lock());
}

}  // namespace vantrel::engine
