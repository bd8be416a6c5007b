// Script binding of CRayCastHit: a value record whose properties read and write its members.
#include "platform/engine/Collider.h"
#include "platform/engine/Transform.h"
#include "platform/lua/LuaClass.h"
#include "util/CRayCastHit.h"
#include "util/UtilBindings.h"

namespace vantrel::util::detail {

// Exposes the hit record to Lua with its members as readable and writable properties. Most are
// bound straight to the data members; the transform goes through its getter and setter, because
// the record holds only a weak reference to the owning object. A script makes an empty record with
// `new`, hands it to a cast and reads the returned copy, so the record it passed in stays as it
// was.
void RegisterCRayCastHitBinding(lua::LuaState& state) {
    using H = CRayCastHit;
    // Each `Doc` describes the entry chained just before it, the first one the class itself, so an
    // entry and its text must be moved together. A new member of the record needs an entry here
    // before scripts can see it.
    lua::Class<H>(state, "CRayCastHit")
        .Doc(
            "What a ray cast hit, filled by `CGameUtils.Raycast`; a value (passing it to a cast "
            "gives a filled copy back).")
        .Static("new",
                [] { return lua::FreshObject<CRayCastHit>{std::make_shared<CRayCastHit>()}; })
        .Doc("A record with every member zero or empty.")
        .Field("isHit", &H::isHit)
        .Doc("A collider was hit.")
        .Field("barycentricCoordinate", &H::barycentricCoordinate)
        .Doc("Weights of the hit triangle's three vertices (mesh colliders).")
        .Field("collider", &H::collider)
        .Doc("The hit collider.")
        .Field("distance", &H::distance)
        .Doc("From the ray's origin to the hit point.")
        .Field("lightmapCoord", &H::lightmapCoord)
        .Doc(
            "The second texture coordinates mapped by the object's renderer into its lightmap "
            "(mesh colliders).")
        .Field("normal", &H::normal)
        .Doc("The surface normal at the hit point.")
        .Field("point", &H::point)
        .Doc("The hit point in world space.")
        .Field("rigidbody", &H::rigidbody)
        .Doc("The hit collider's rigid body (on its object or the nearest parent), or nil.")
        .Field("textureCoord", &H::textureCoord)
        .Doc("The first texture coordinates at the hit point (mesh colliders).")
        .Field("textureCoord2", &H::textureCoord2)
        .Doc("The second texture coordinates at the hit point (mesh colliders).")
        .Property("transform", &H::transform, &H::SetTransform)
        .Doc("The hit object's transform; nil once the object is gone.")
        .Field("triangleIndex", &H::triangleIndex)
        .Doc("The hit triangle (mesh colliders; -1 for other shapes).");
}

}  // namespace vantrel::util::detail
