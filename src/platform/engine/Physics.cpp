// Physics queries on a collision world of the physics library (collision detection only).
// Before each query the world catches up with the colliders' transforms and shapes; mesh hits
// are then refined on the hit triangle in double precision for an exact point and barycentric
// coordinate.
#include "platform/engine/Physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/Log.h"
#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace vantrel::engine {

namespace {

// Answers ray casts by mirroring registered colliders into a Bullet collision world. AddCollider
// and RemoveCollider only keep the map of bodies; shapes and placement are brought up to date
// lazily, when Raycast runs Sync over each body before it asks Bullet for the closest hit. A mesh
// hit then passes through FillMeshHit, which intersects the triangle again in doubles. One
// process-wide World holds the bodies and the layer matrix, and even a query changes it, so calls
// must not overlap across threads.
btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 Vec(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

/// @brief One collider's state in the world.
struct Body {
    // Bullet keeps the address of this object while it is in the world, so a Body must stay in
    // place until Leave has taken it out.
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    // Mesh colliders: the triangle data the library reads in place, and the unscaled tree.
    std::vector<btScalar> vertices;
    // The index array handed to Bullet points into this vector and into the vertices, so neither
    // may be resized or freed while the tree is in use.
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    std::shared_ptr<Mesh> mesh;
    int shapeVersion = -1;
    // The scale the shape was built for. With shapeVersion it tells Sync whether the shape must be
    // rebuilt or only moved.
    Vector3 scale{0, 0, 0};
    Vector3 position;
    Quaternion rotation;
    bool inWorld = false;
    /// Left out of the world because its bounds are not finite (logged once until it mends).
    bool skipped = false;
};

class World {
  public:
    World() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &configuration_) {}
    ~World() {
        // Objects leave while world_ still exists. bodies_ is destroyed before world_, whose
        // destructor would otherwise reach into objects already freed.
        for (auto& [collider, body] : bodies_) {
            Leave(*body);
        }
    }

    // Adding a collider twice keeps its first body. The raw pointer is dereferenced by each later
    // query, so the collider must be removed before it dies.
    void Add(Collider* c) { bodies_.try_emplace(c, std::make_unique<Body>()); }
    void Remove(Collider* c) {
        const auto it = bodies_.find(c);
        if (it != bodies_.end()) {
            Leave(*it->second);
            bodies_.erase(it);
        }
    }

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t mask);

    // Symmetric matrix: bit b of ignored[a] is set when layers a and b ignore each other. Ray
    // casts filter by their own mask and do not consult it.
    std::array<std::uint32_t, 32> ignored{};

  private:
    void Leave(Body& body) {
        if (body.inWorld) {
            world_.removeCollisionObject(&body.object);
            body.inWorld = false;
        }
    }
    void Sync(Collider& c, Body& body);
    bool BuildShape(Collider& c, Body& body, Vector3 scale);
    /// Leaves the collider out of the world: one shape or place that is not finite would
    /// spoil the broadphase's tree and the ray's length for every other collider.
    void Skip(const Collider& c, Body& body);
    /// @brief The farthest distance from `origin` to any collider's bounds (0 with none).
    double Reach(Vector3 origin);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    std::unordered_map<Collider*, std::unique_ptr<Body>> bodies_;
};

World& TheWorld() {
    static World world;
    return world;
}

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const btVector3& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}
bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

/// @brief Whether the shape placed at `place` has bounds the library can work with.
bool FiniteBounds(const btCollisionShape& shape, const btTransform& place) {
    btVector3 lo;
    btVector3 hi;
    shape.getAabb(place, lo, hi);
    // The difference is tested too, because two finite bounds can be too far apart: in single
    // precision, -3e38 and 3e38 are finite but their distance overflows to infinity.
    return Finite(lo) && Finite(hi) && Finite(hi - lo);
}

void World::Skip(const Collider& c, Body& body) {
    Leave(body);
    // The flag limits the log to one message per bad spell, since Sync comes back here at each
    // query while the bounds stay bad. Sync clears it once the body is placed.
    if (!body.skipped) {
        body.skipped = true;
        Log::Error("Physics: the collider of '" + c.sceneObject().name() +
                   "' has bounds that are not finite; ray casts skip it");
    }
}

bool World::BuildShape(Collider& c, Body& body, Vector3 scale) {
    // Primitives use the size of the scale without its sign, as a mirrored box, sphere or capsule
    // has the same form. Meshes take the signed scale below, so mirroring is kept.
    const Vector3 s = Abs(scale);
    switch (c.shape()) {
        case ColliderShape::Box: {
            const Vector3 size = static_cast<BoxCollider&>(c).size();
            // Bullet wants half extents: a size of 2 under a scale of 3 gives 2 * 3 * 0.5 = 3.
            body.shape = std::make_unique<btBoxShape>(btVector3(std::fabs(size.x) * s.x,
                                                                std::fabs(size.y) * s.y,
                                                                std::fabs(size.z) * s.z) *
                                                      0.5);
            return true;
        }
        case ColliderShape::Sphere: {
            const float r = std::fabs(static_cast<SphereCollider&>(c).radius());
            // A sphere cannot stretch, so the largest axis scale counts: radius 0.5 under scale
            // (1, 2, 3) becomes 1.5.
            body.shape = std::make_unique<btSphereShape>(r * std::max({s.x, s.y, s.z}));
            return true;
        }
        case ColliderShape::Capsule: {
            auto& cap = static_cast<CapsuleCollider&>(c);
            const std::array<float, 3> axes = {s.x, s.y, s.z};
            // The axis index, 0 to 2 for x, y and z. It indexes the scale array directly, so
            // another value would read out of range; the two other axes follow by wrapping modulo
            // 3.
            const int d = cap.direction();
            const float along = axes[static_cast<std::size_t>(d)];
            const float across = std::max(axes[static_cast<std::size_t>((d + 1) % 3)],
                                          axes[static_cast<std::size_t>((d + 2) % 3)]);
            const float r = std::fabs(cap.radius()) * across;
            // Bullet's capsule height leaves out the round caps. With direction 1, radius 0.5,
            // height 2 and scale (1, 3, 2), r is 0.5 * 2 = 1 and the cylinder 2 * 3 - 2 = 4. A
            // height below the diameter gives 0, which is a sphere.
            const float cylinder = std::max(0.0f, std::fabs(cap.height()) * along - 2.0f * r);
            if (d == 0) {
                body.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            } else if (d == 2) {
                body.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            } else {
                body.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            }
            return true;
        }
        case ColliderShape::Mesh: {
            const auto& mesh = static_cast<MeshCollider&>(c).sharedMesh();
            if (!mesh || mesh->triangles.empty()) {
                return false;
            }
            // Building the tree is the costly step, so a change of scale alone keeps it and only
            // renews the thin scaled wrapper. body.shapeVersion still holds the previous version
            // here, because Sync stores the new one after this call.
            if (body.mesh != mesh || body.shapeVersion != c.shapeVersion() || !body.tree) {
                if (!mesh->IsValid()) {
                    Log::Error("MeshCollider: the mesh '" + mesh->name +
                               "' has triangle indices outside its vertices");
                    // Without a tree, the next attempt has to go through validation again, even
                    // for the same mesh and version.
                    body.tree.reset();
                    return false;
                }
                if (!std::all_of(mesh->vertices.begin(), mesh->vertices.end(),
                                 [](Vector3 v) { return Finite(v); })) {
                    body.tree.reset();
                    Skip(c, body);
                    return false;
                }
                body.vertices.clear();
                for (const Vector3& v : mesh->vertices) {
                    body.vertices.insert(body.vertices.end(), {v.x, v.y, v.z});
                }
                body.indices = mesh->triangles;
                body.triangles = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(mesh->triangleCount()), body.indices.data(),
                    static_cast<int>(3 * sizeof(int)), static_cast<int>(mesh->vertices.size()),
                    body.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
                // The old scaled shape refers to the old tree, so it goes before the tree is
                // replaced.
                body.shape.reset();
                body.tree = std::make_unique<btBvhTriangleMeshShape>(body.triangles.get(), true);
                body.mesh = mesh;
            }
            body.shape = std::make_unique<btScaledBvhTriangleMeshShape>(body.tree.get(), Bt(scale));
            return true;
        }
    }
    return false;
}

// Brings one body in line with its collider in two stages: rebuild the shape if version or scale
// changed, then place it if it was rebuilt, moved or is out of the world.
void World::Sync(Collider& c, Body& body) {
    Transform& t = c.transform();
    const Vector3 scale = t.lossyScale();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const bool reshaped = body.shapeVersion != c.shapeVersion() || !(body.scale == scale);
    if (reshaped) {
        // The object must be out of the world before its shape is replaced, since the broadphase
        // entry belongs to the old shape.
        Leave(body);
        const bool ok = BuildShape(c, body, scale);
        // Stored even after a failure, so a broken mesh is not checked and logged again at the
        // next ray while version and scale still compare equal.
        body.shapeVersion = c.shapeVersion();
        body.scale = scale;
        if (!ok) {
            body.shape.reset();  // it may point into the tree just dropped
            return;
        }
        body.object.setCollisionShape(body.shape.get());
        // The way back from a Bullet object to its collider, used by the layer filter and by
        // Raycast when it reads the result.
        body.object.setUserPointer(&c);
    } else if (!body.shape || (body.inWorld && position == body.position &&
                               rotation.x == body.rotation.x && rotation.y == body.rotation.y &&
                               rotation.z == body.rotation.z && rotation.w == body.rotation.w)) {
        // Either no shape could be built for this version and scale, or the body is in place and
        // has not moved. A body with a shape but outside the world goes on instead, so a skipped
        // collider returns as soon as its bounds are finite.
        return;
    }
    Vector3 origin = position;
    // Bullet centres these primitives on the object's origin, so the collider's local centre is
    // turned into the object's world position. Mesh vertices already carry their own offset.
    if (c.shape() != ColliderShape::Mesh) {
        Vector3 center;
        if (c.shape() == ColliderShape::Box) {
            center = static_cast<BoxCollider&>(c).center();
        } else if (c.shape() == ColliderShape::Sphere) {
            center = static_cast<SphereCollider&>(c).center();
        } else {
            center = static_cast<CapsuleCollider&>(c).center();
        }
        origin = t.TransformPoint(center);
    }
    const btTransform place(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                            Bt(origin));
    // Tested before anything reaches the world, so a bad placement never enters the broadphase.
    if (!Finite(scale) || !Finite(origin) || !Finite(rotation) ||
        !FiniteBounds(*body.shape, place)) {
        Skip(c, body);
        return;
    }
    body.skipped = false;
    body.object.setWorldTransform(place);
    body.position = position;
    body.rotation = rotation;
    if (body.inWorld) {
        // The broadphase keeps its own copy of the bounds; without this, rays would be tested
        // against the old place. Adding an object computes them from the transform, which is why
        // that is set first.
        world_.updateSingleAabb(&body.object);
    } else {
        world_.addCollisionObject(&body.object);
        body.inWorld = true;
    }
}

// Lets an infinite maxDistance become a finite ray. The point of a box farthest from any origin is
// a corner, so eight distances per body are enough: bounds from (1, 0, 0) to (3, 4, 0) seen from
// zero give 5.
double World::Reach(Vector3 origin) {
    double reach = 0.0;
    for (auto& [collider, body] : bodies_) {
        if (!body->inWorld) {
            continue;
        }
        btVector3 lo;
        btVector3 hi;
        body->object.getCollisionShape()->getAabb(body->object.getWorldTransform(), lo, hi);
        // Each bit of the counter picks the high or low side of one axis: corner 5 has bits 0 and
        // 2 set, so it takes high x, low y and high z.
        for (int corner = 0; corner < 8; ++corner) {
            const btVector3 p((corner & 1) != 0 ? hi.x() : lo.x(),
                              (corner & 2) != 0 ? hi.y() : lo.y(),
                              (corner & 4) != 0 ? hi.z() : lo.z());
            reach = std::max(reach, static_cast<double>((p - Bt(origin)).length()));
        }
    }
    return reach;
}

/// @brief Closest hit that honours the layer mask and notes the mesh triangle.
struct ClosestHit : btCollisionWorld::ClosestRayResultCallback {
    ClosestHit(const btVector3& from, const btVector3& to, std::uint32_t mask)
        : ClosestRayResultCallback(from, to), layers(mask) {}

    // Replaces Bullet's group filter with the layer mask, before any exact shape test. Colliders
    // without an owning object are passed over. The layer is reduced to 0..31 to keep the shift
    // defined.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* collider = static_cast<const Collider*>(object->getUserPointer());
        const SceneObject* owner = collider != nullptr ? collider->attachedObject() : nullptr;
        return owner != nullptr &&
               (layers & (1u << (static_cast<unsigned>(owner->layer()) & 31u))) != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // Compared before the base class runs, because that call overwrites the closest fraction.
        // Hits on primitives carry no shape info and reset the index to -1, so a nearer box does
        // not inherit a mesh's triangle.
        if (r.m_hitFraction <= m_closestHitFraction) {
            triangle = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
        }
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }

    std::uint32_t layers;
    int triangle = -1;
};

struct DVec {
    double x, y, z;
};
DVec D(Vector3 v) {
    return {v.x, v.y, v.z};
}
DVec Sub(DVec a, DVec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
DVec Cross(DVec a, DVec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(DVec a, DVec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// @brief The ray's meeting with a triangle: distance and the weights of v1 and v2, if any.
bool IntersectTriangle(DVec origin, DVec dir, const std::array<DVec, 3>& v, double& t, double& u,
                       double& w) {
    // Möller-Trumbore. For the triangle (0,0,0), (1,0,0), (0,1,0) and a ray from (0.25, 0.5, -2)
    // along +z, det is -1, u 0.25, w 0.5 and t 2.
    const DVec e1 = Sub(v[1], v[0]);
    const DVec e2 = Sub(v[2], v[0]);
    const DVec p = Cross(dir, e2);
    const double det = Dot(e1, p);
    // A ray parallel to the plane or a triangle without area has a determinant of about zero, and
    // the divisions below would give no usable numbers.
    if (std::fabs(det) < 1e-300) {
        return false;
    }
    const DVec s = Sub(origin, v[0]);
    u = Dot(s, p) / det;
    const DVec q = Cross(s, e1);
    w = Dot(dir, q) / det;
    t = Dot(e2, q) / det;
    // u and w are not checked against the edges: Bullet has already chosen this triangle, and a
    // hit on an edge may fall a rounding error outside it.
    return t >= 0.0;
}

template <class T>
T Interpolate(const std::vector<T>& values, const std::array<int, 3>& idx, Vector3 bary) {
    // Texture coordinates are optional: an empty array, or one too short for the triangle, yields
    // a zero value instead of a read past its end.
    if (values.size() <= static_cast<std::size_t>(std::max({idx[0], idx[1], idx[2]}))) {
        return T{};
    }
    return values[static_cast<std::size_t>(idx[0])] * bary.x +
           values[static_cast<std::size_t>(idx[1])] * bary.y +
           values[static_cast<std::size_t>(idx[2])] * bary.z;
}

void FillMeshHit(const Ray& ray, const Mesh& mesh, int triangle, RaycastHit& hit) {
    if (triangle < 0 || static_cast<std::size_t>(triangle) >= mesh.triangleCount()) {
        return;
    }
    // Three consecutive indices form a triangle, so triangle 2 uses entries 6, 7 and 8.
    const std::array<int, 3> idx = {mesh.triangles[3 * static_cast<std::size_t>(triangle)],
                                    mesh.triangles[3 * static_cast<std::size_t>(triangle) + 1],
                                    mesh.triangles[3 * static_cast<std::size_t>(triangle) + 2]};
    // Reads hit.collider, so Raycast has to fill that in before it calls this function.
    Transform* t = hit.transform();
    std::array<DVec, 3> world{};
    for (std::size_t k = 0; k < 3; ++k) {
        world[k] = D(t->TransformPoint(mesh.vertices[static_cast<std::size_t>(idx[k])]));
    }
    const Vector3 dir = ray.direction.Normalized();
    double dist = 0;
    double u = 0;
    double w = 0;
    // If this fails, Bullet's distance and point stay and the barycentric coordinate remains zero.
    if (IntersectTriangle(D(ray.origin), D(dir), world, dist, u, w)) {
        hit.distance = static_cast<float>(dist);
        hit.point = ray.origin + dir * hit.distance;
        // The weights add up to 1, in the order of the triangle's vertices: u = 0.25 and w = 0.5
        // leave 0.25 for the first.
        hit.barycentricCoordinate = {static_cast<float>(1.0 - u - w), static_cast<float>(u),
                                     static_cast<float>(w)};
    }
    hit.triangleIndex = triangle;
    hit.textureCoord = Interpolate(mesh.uv, idx, hit.barycentricCoordinate);
    hit.textureCoord2 = Interpolate(mesh.uv2, idx, hit.barycentricCoordinate);
    const auto renderer = hit.collider->sceneObject().GetComponent<Renderer>();
    // A mesh without second coordinates uses its first set for the lightmap; without a renderer
    // the coordinate stays unmapped.
    const Vector2 lightmapSource = mesh.uv2.empty() ? hit.textureCoord : hit.textureCoord2;
    hit.lightmapCoord = renderer ? renderer->LightmapCoord(lightmapSource) : lightmapSource;
}

bool World::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t mask) {
    const Vector3 dir = ray.direction.Normalized();
    // The negated comparison also turns away a NaN distance, while infinity passes.
    if (!Finite(ray.origin) || !Finite(dir) || dir == Vector3{} || !(maxDistance > 0.0f)) {
        return false;
    }
    for (auto& [collider, body] : bodies_) {
        Sync(*collider, *body);
    }
    if (world_.getNumCollisionObjects() == 0) {
        return false;
    }
    // The library needs an end point: no collider lies beyond the farthest bounds corner.
    const double length = std::min(static_cast<double>(maxDistance), Reach(ray.origin) + 1.0);
    const btVector3 from = Bt(ray.origin);
    const btVector3 to = from + Bt(dir) * static_cast<btScalar>(length);
    ClosestHit result(from, to, mask);
    world_.rayTest(from, to, result);
    if (!result.hasHit()) {
        return false;
    }
    auto* collider = static_cast<Collider*>(result.m_collisionObject->getUserPointer());
    RaycastHit out;
    out.collider = std::static_pointer_cast<Collider>(collider->shared_from_this());
    out.rigidbody = collider->attachedRigidbody();
    // The direction has unit length, so the fraction of the ray is a distance once multiplied by
    // its length: 0.5 of a ray of length 6 is 3.
    out.distance = static_cast<float>(result.m_closestHitFraction * length);
    out.point = ray.origin + dir * out.distance;
    out.normal = Vec(result.m_hitNormalWorld.normalized());
    if (collider->shape() == ColliderShape::Mesh) {
        FillMeshHit(ray, *static_cast<MeshCollider*>(collider)->sharedMesh(), result.triangle, out);
    }
    // Refinement can move a mesh hit slightly past the limit that the library's ray still met.
    if (out.distance > maxDistance) {
        return false;
    }
    // The caller's hit is written only here, so each failing path leaves it untouched.
    hit = std::move(out);
    return true;
}

bool ValidLayer(int layer) {
    // Layers are bit positions in 32-bit words; a shift by 32 or more would be undefined.
    return layer >= 0 && layer < 32;
}

}  // namespace

namespace detail {

void AddCollider(Collider* collider) {
    TheWorld().Add(collider);
}
void RemoveCollider(Collider* collider) {
    TheWorld().Remove(collider);
}

}  // namespace detail

Transform* RaycastHit::transform() const {
    // The hit shares ownership of the collider, which may outlive its destruction in the scene;
    // from then on this returns null.
    return collider && !collider->destroyed() ? &collider->transform() : nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    return TheWorld().Raycast(ray, hit, maxDistance, layerMask);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("Physics.IgnoreLayerCollision: layers must be 0..31");
        return;
    }
    auto& m = TheWorld().ignored;
    const auto a = static_cast<std::size_t>(layer1);
    const auto b = static_cast<std::size_t>(layer2);
    // Both halves are written so that a lookup works in either order: ignoring layers 3 and 5 sets
    // bit 5 (32) in m[3] and bit 3 (8) in m[5].
    if (ignore) {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    } else {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        // Layers outside 0..31 count as not ignored, without a log entry.
        return false;
    }
    return (TheWorld().ignored[static_cast<std::size_t>(layer1)] &
            (1u << static_cast<unsigned>(layer2))) != 0;
}

void Physics::ResetLayerCollisions() {
    TheWorld().ignored.fill(0);
}

}  // namespace vantrel::engine
