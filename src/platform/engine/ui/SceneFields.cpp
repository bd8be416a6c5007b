// The editor fields of the engine's scene components: cameras, rigid bodies, colliders, meshes
// and renderers. Any scene object may carry them, UI objects included. Particle systems and
// flat outlines serve UI widgets and go on UI objects only.
#include <memory>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PolygonCollider.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/ToolkitFields.h"

namespace vantrel::ui {
namespace {

using engine::Vector2;
using engine::Vector3;

// Describes camera, physics, mesh and renderer components to the editor by adding one entry per
// type to the registry passed in. RegisterSceneFields hands the same registry to four helpers, and
// nothing is kept here between calls. An entry joins a name and help text to fields, which reach
// the component through a member pointer, through an accessor with a setter, or through two
// lambdas where the stored form differs from the edited one. Mesh data takes the longest path:
// reading flattens the shared mesh into records, and writing fills a private copy that then
// replaces the filter's mesh.
void RegisterCamera(ComponentRegistry& r) {
    using engine::Camera;
    // Most fields bind straight to a member. cullingMask needs lambdas because the member is
    // unsigned while the field is an int: -1 casts to 0xFFFFFFFF, all 32 layer bits set, and casts
    // back to -1. A mask of 5 (bits 0 and 2) draws layers 0 and 2.
    r.Register(SceneTypeEntry<Camera>(
        "Camera",
        "A view of the scene from its object, looking along +z; the first enabled one is "
        "Camera.main.",
        {
            Field("depth", "Order among the cameras drawing to the screen, lower first (-1).",
                  &Camera::depth),
            EnumField("clearFlags", "1 sky box, 2 solid colour, 3 depth only, 4 nothing.",
                      {"Skybox", "SolidColor", "Depth", "Nothing"}, &Camera::clearFlags,
                      static_cast<int>(engine::CameraClearFlags::Skybox)),
            Field("backgroundColor", "The colour a sky box or solid-colour clear fills with.",
                  &Camera::backgroundColor),
            Field<Camera, int>(
                "cullingMask",
                "The layers drawn, bit n for layer n (-1: all); canvases on other layers are "
                "left out of its renders.",
                [](const Camera& c) { return static_cast<int>(c.cullingMask); },
                [](Camera& c, int v) { c.cullingMask = static_cast<std::uint32_t>(v); }),
            Field("orthographic", "Orthographic projection instead of perspective (false).",
                  &Camera::orthographic),
            Field("orthographicSize", "Half the view's height in world units (orthographic; 5).",
                  &Camera::orthographicSize),
            Field("fieldOfView", "Vertical field of view in degrees (perspective; 60).",
                  &Camera::fieldOfView),
            Field("nearClipPlane", "Distance of the near clipping plane (0.3).",
                  &Camera::nearClipPlane),
            Field("farClipPlane", "Distance of the far clipping plane (1000).",
                  &Camera::farClipPlane),
        }));
}

// Shape values are written through the colliders' setters, while the flags and the mass are bound
// as plain members. Keep the setter argument when adding a shape field, or edits would bypass the
// collider's own handling of the change.
void RegisterColliders(ComponentRegistry& r) {
    using engine::BoxCollider;
    using engine::CapsuleCollider;
    using engine::Collider;
    using engine::SphereCollider;
    r.Register(SceneTypeEntry<engine::Rigidbody>(
        "Rigidbody", "Marks its object as a physics body (ray casts report it).",
        {
            Field("mass", "Mass (1); queries do not use it.", &engine::Rigidbody::mass),
            Field("isKinematic", "Moved by the scripts only (false); queries do not use it.",
                  &engine::Rigidbody::isKinematic),
            Field("useGravity", "Falls under gravity (true); queries do not use it.",
                  &engine::Rigidbody::useGravity),
        }));
    // isTrigger is declared here once; the entries for the concrete shapes name Collider as their
    // second type and list only what they add.
    r.Register(SceneTypeEntry<Collider>(
        "Collider", "The shape of a scene object that ray casts hit, on its object's layer.",
        {
            Field("isTrigger", "A trigger; queries hit triggers like solid colliders (false).",
                  &Collider::isTrigger),
        }));
    r.Register(SceneTypeEntry<BoxCollider, Collider>(
        "BoxCollider", "A box in its object's space.",
        {
            Field("center", "The box's centre (0, 0, 0).", &BoxCollider::center,
                  &BoxCollider::SetCenter),
            Field("size", "The box's edge lengths (1, 1, 1).", &BoxCollider::size,
                  &BoxCollider::SetSize),
        }));
    // Following the scale rule in the text, a radius of 0.5 on an object scaled (1, 2, 3) gives a
    // sphere of radius 1.5, not an ellipsoid.
    r.Register(SceneTypeEntry<SphereCollider, Collider>(
        "SphereCollider",
        "A sphere in its object's space; the largest axis of the object's scale scales it.",
        {
            Field("center", "The sphere's centre (0, 0, 0).", &SphereCollider::center,
                  &SphereCollider::SetCenter),
            Field("radius", "The sphere's radius (0.5).", &SphereCollider::radius,
                  &SphereCollider::SetRadius),
        }));
    // Height includes the caps, so the defaults leave a straight part of 2 - 2 * 0.5 = 1 between
    // the two cap centres, which lie 0.5 either side of the centre.
    r.Register(SceneTypeEntry<CapsuleCollider, Collider>(
        "CapsuleCollider", "A capsule along one axis of its object.",
        {
            Field("center", "The capsule's centre (0, 0, 0).", &CapsuleCollider::center,
                  &CapsuleCollider::SetCenter),
            Field("radius", "The caps' radius (0.5).", &CapsuleCollider::radius,
                  &CapsuleCollider::SetRadius),
            Field("height", "Length along the axis, both caps included (2).",
                  &CapsuleCollider::height, &CapsuleCollider::SetHeight),
            Field("direction", "The axis: 0 x, 1 y, 2 z (1; other values are taken as 1).",
                  &CapsuleCollider::direction, &CapsuleCollider::SetDirection),
        }));
    // No fields of its own: the shape is edited through the MeshFilter's vertices and triangles.
    r.Register(SceneTypeEntry<engine::MeshCollider, Collider>(
        "MeshCollider",
        "The triangles of the mesh of its object's MeshFilter, taken when it wakes; hits report "
        "the triangle.",
        {}));
}

// A mesh's vertices as records {x, y, z, u, v}.
std::vector<FieldRecord> VertexRecords(const engine::Mesh* mesh) {
    std::vector<FieldRecord> out;
    // The null test is part of the loop condition, so a filter without a mesh yields an empty
    // list.
    for (std::size_t i = 0; mesh != nullptr && i < mesh->vertices.size(); ++i) {
        const Vector3 p = mesh->vertices[i];
        // The coordinate list may be shorter than the vertex list; vertices beyond its end get a
        // default Vector2. With 4 vertices and 2 coordinates, records 2 and 3 take the default.
        const Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2{};
        out.push_back({p.x, p.y, p.z, uv.x, uv.y});
    }
    return out;
}

// Groups the flat index list into records of three; a null mesh gives no records.
std::vector<FieldRecord> TriangleRecords(const engine::Mesh* mesh) {
    std::vector<FieldRecord> out;
    // Comparing i + 2 with the size skips an incomplete last group and avoids subtracting from an
    // unsigned size, which would wrap for a list of 0 or 1. With 7 indices, i = 0 and 3 pass, and
    // i = 6 stops because 8 is not below 7.
    for (std::size_t i = 0; mesh != nullptr && i + 2 < mesh->triangles.size(); i += 3) {
        out.push_back({mesh->triangles[i], mesh->triangles[i + 1], mesh->triangles[i + 2]});
    }
    return out;
}

// A copy of the filter's mesh (meshes are shared between clones) for a change.
std::shared_ptr<engine::Mesh> OwnMesh(const engine::MeshFilter& f) {
    // The copy carries over all the mesh's data, so a setter has to replace only its own lists. A
    // filter without a mesh starts from an empty one, which lets vertices or triangles be set
    // first.
    return f.sharedMesh ? std::make_shared<engine::Mesh>(*f.sharedMesh)
                        : std::make_shared<engine::Mesh>();
}

// Both mesh fields follow one pattern: copy the mesh, refill the copy, then assign it to the
// filter. Writing through sharedMesh directly would change every clone that holds the same mesh.
// Each write copies the whole mesh, so setting both fields copies it twice.
void RegisterMeshes(ComponentRegistry& r) {
    using engine::MeshFilter;
    r.Register(SceneTypeEntry<MeshFilter>(
        "MeshFilter", "Holds the triangle mesh of its object.",
        {
            RecordsField<MeshFilter>(
                "vertices", "The vertices: {x, y, z, u, v} each (u, v: texture coordinates).",
                {
                    RecordField("x", FieldKind::Float, "Position x."),
                    RecordField("y", FieldKind::Float, "Position y."),
                    RecordField("z", FieldKind::Float, "Position z."),
                    RecordField("u", FieldKind::Float, "Texture coordinate u."),
                    RecordField("v", FieldKind::Float, "Texture coordinate v."),
                },
                {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
                [](const MeshFilter& f) { return VertexRecords(f.sharedMesh.get()); },
                [](MeshFilter& f, const std::vector<FieldRecord>& records) {
                    auto mesh = OwnMesh(f);
                    mesh->vertices.clear();
                    // Both lists are cleared and refilled together, so they end up equally long.
                    // The triangles are kept and go on referring to vertices by position in the
                    // new list.
                    mesh->uv.clear();
                    for (const FieldRecord& v : records) {
                        // Elements are read by position, so this order must match the field list
                        // above and VertexRecords: 0 to 2 are the position, 3 and 4 the texture
                        // coordinates. They must hold floats, as std::get converts nothing.
                        mesh->vertices.emplace_back(std::get<float>(v[0]), std::get<float>(v[1]),
                                                    std::get<float>(v[2]));
                        mesh->uv.emplace_back(std::get<float>(v[3]), std::get<float>(v[4]));
                    }
                    // Assigned last, so an exception while the records are read leaves the filter
                    // with its previous mesh.
                    f.sharedMesh = std::move(mesh);
                }),
            RecordsField<MeshFilter>(
                "triangles", "The triangles: {a, b, c} each, indices of vertices.",
                {
                    RecordField("a", FieldKind::Int, "First vertex."),
                    RecordField("b", FieldKind::Int, "Second vertex."),
                    RecordField("c", FieldKind::Int, "Third vertex."),
                },
                {0, 0, 0}, [](const MeshFilter& f) { return TriangleRecords(f.sharedMesh.get()); },
                [](MeshFilter& f, const std::vector<FieldRecord>& records) {
                    auto mesh = OwnMesh(f);
                    mesh->triangles.clear();
                    for (const FieldRecord& t : records) {
                        // Flattens the records again: {0, 1, 2} and {0, 2, 3} become 0, 1, 2, 0,
                        // 2, 3. The indices are not compared with the vertex count here.
                        for (const auto& index : t) {
                            mesh->triangles.push_back(std::get<int>(index));
                        }
                    }
                    f.sharedMesh = std::move(mesh);
                }),
        }));
    using engine::Renderer;
    // One four-part member holds both lightmap values: x and y are the scale, z and w the offset.
    // With (0.5, 0.5, 0.25, 0), the coordinate (1, 1) maps to (0.75, 0.5).
    r.Register(SceneTypeEntry<Renderer>(
        "Renderer", "Base of the components that draw, with their place in the lightmaps.",
        {
            Field("lightmapIndex", "Position in the scene's lightmap set; -1 for none.",
                  &Renderer::lightmapIndex),
            Field<Renderer, Vector2>(
                "lightmapScale", "Scale from the mesh's second coordinates to the lightmap's.",
                [](const Renderer& c) {
                    return Vector2{c.lightmapScaleOffset.x, c.lightmapScaleOffset.y};
                },
                [](Renderer& c, Vector2 v) {
                    // Sets just the scale half, so scale and offset can be edited in either order
                    // without disturbing each other.
                    c.lightmapScaleOffset.x = v.x;
                    c.lightmapScaleOffset.y = v.y;
                }),
            Field<Renderer, Vector2>(
                "lightmapOffset", "Offset added after the scale.",
                [](const Renderer& c) {
                    return Vector2{c.lightmapScaleOffset.z, c.lightmapScaleOffset.w};
                },
                [](Renderer& c, Vector2 v) {
                    c.lightmapScaleOffset.z = v.x;
                    c.lightmapScaleOffset.w = v.y;
                }),
        }));
    r.Register(SceneTypeEntry<engine::MeshRenderer, Renderer>(
        "MeshRenderer", "Draws the mesh of its object's MeshFilter.", {}));
}

// These entries use TypeEntry where the others use SceneTypeEntry; that choice is what keeps the
// two components to UI objects.
void RegisterUiParts(ComponentRegistry& r) {
    r.Register(TypeEntry<engine::ParticleSystem>(
        "ParticleSystem", "A particle emitter (its settings are script properties).", {}));
    // The outline closes itself, so a square takes four points, without repeating the first at the
    // end.
    r.Register(TypeEntry<engine::PolygonCollider>(
        "PolygonCollider", "A flat outline in the object's local space (UIImage's hit area).",
        {
            Field("points", "The outline, closed from the last point back to the first.",
                  &engine::PolygonCollider::points),
        }));
}

}  // namespace

// The one function here visible to other sources; the helpers above have internal linkage, so a
// new helper takes effect only once it is called from this list.
void RegisterSceneFields(ComponentRegistry& registry) {
    RegisterCamera(registry);
    RegisterColliders(registry);
    RegisterMeshes(registry);
    RegisterUiParts(registry);
}

}  // namespace vantrel::ui
