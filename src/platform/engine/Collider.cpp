// Colliders: registration with the collision world while live.
#include "platform/engine/Collider.h"

#include "platform/engine/Log.h"
#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/SceneObject.h"

namespace vantrel::engine {

Collider::~Collider() {
    // Destruction does not call OnDisable by itself, and a raw pointer left registered would
    // dangle.
    detail::RemoveCollider(this);
}

void Collider::OnEnable() {
    detail::AddCollider(this);
}

void Collider::OnDisable() {
    detail::RemoveCollider(this);
}

std::shared_ptr<Rigidbody> Collider::attachedRigidbody() const {
    const SceneObject* owner = attachedObject();
    return owner != nullptr ? owner->GetComponentInParent<Rigidbody>() : nullptr;
}

void MeshCollider::Awake() {
    // A mesh set earlier or copied by a clone wins. The filter is read only here, so giving it
    // another mesh later does not change this collider.
    if (!mesh_) {
        if (auto filter = sceneObject().GetComponent<MeshFilter>()) {
            SetSharedMesh(filter->sharedMesh);
        }
    }
}

}  // namespace vantrel::engine
