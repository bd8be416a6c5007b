// The ray casts' hit record and its fill rule.
#include "util/CRayCastHit.h"

#include "platform/engine/Physics.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace vantrel::util {

// Carries a physics hit over into the record that scripts keep. The transform is remembered
// through a weak reference to its scene object, so each read checks that the object still exists
// and is not marked destroyed before giving out a pointer.
engine::Transform* CRayCastHit::transform() const {
    const auto owner = transformOwner_.lock();
    return owner && !owner->destroyed() ? &owner->transform() : nullptr;
}

void CRayCastHit::SetTransform(engine::Transform* transform) {
    transformOwner_ = transform != nullptr ? transform->sceneObjectPtr() : nullptr;
}

CRayCastHit CRayCastHit::Filled(CRayCastHit ret, const std::optional<engine::RaycastHit>& hit) {
    // A miss leaves the other members as they came in, so callers must test `isHit` before reading
    // them.
    if (!hit) {
        ret.isHit = false;
        return ret;
    }
    ret.isHit = true;
    ret.barycentricCoordinate = hit->barycentricCoordinate;
    ret.collider = hit->collider;
    ret.distance = hit->distance;
    ret.lightmapCoord = hit->lightmapCoord;
    ret.normal = hit->normal;
    ret.point = hit->point;
    ret.rigidbody = hit->rigidbody;
    ret.textureCoord = hit->textureCoord;
    ret.textureCoord2 = hit->textureCoord2;
    // Goes through the setter because the record stores the owning object, not the pointer.
    ret.SetTransform(hit->transform());
    ret.triangleIndex = hit->triangleIndex;
    return ret;
}

}  // namespace vantrel::util
