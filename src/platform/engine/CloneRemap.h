// Remapping component references when a subtree is cloned: a reference to a component inside
// the original subtree becomes a reference to the matching component of the copy (the same
// type, at the same place among the object's components of that type). References to
// components outside the subtree stay as they are.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace vantrel::engine {

/// @brief Points `ref` at its copy when it lies inside the cloned subtree.
template <class T>
void RemapComponent(std::shared_ptr<T>& ref, const CloneMap& map) {
    if (!ref) {
        return;
    }
    const auto owner = ref->sceneObjectPtr();
    const auto it = owner ? map.find(owner.get()) : map.end();
    if (it == map.end()) {
        return;
    }
    const auto originals = owner->template GetComponents<T>();
    const auto copies = it->second->template GetComponents<T>();
    for (std::size_t k = 0; k < originals.size() && k < copies.size(); ++k) {
        if (originals[k] == ref) {
            ref = copies[k];
            return;
        }
    }
    ref = nullptr;
}

}  // namespace vantrel::engine
