// The base of manager components.
#include "core/CMgrBase.h"

#include "platform/engine/NullTest.h"

namespace vantrel::core {

// Keeps only a weak reference, so once the root is gone the next call makes another and marks it
// to survive scene changes.
std::shared_ptr<engine::SceneObject> CMgrBase::Root() {
    std::shared_ptr<engine::SceneObject> root = mRoot.lock();
    if (engine::IsNull(root)) {
        root = engine::SceneObject::Create("MgrRoot");
        root->DontDestroyOnLoad();
        mRoot = root;
    }
    return root;
}

}  // namespace vantrel::core
