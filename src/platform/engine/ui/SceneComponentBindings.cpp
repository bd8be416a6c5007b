// Declarations of the engine's scene components that have editor fields: cameras, rigid
// bodies, colliders, meshes and renderers, which any scene object may carry, UI objects
// included; and of the engine's components that serve UI widgets and go on UI objects only.
// Field entries belong to the toolkit, which builds on the engine, so these are declared here
// rather than beside their classes.
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PolygonCollider.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "platform/engine/ui/ToolkitBindings.h"

namespace vantrel::engine::ui::detail {

using engine::BoxCollider;
using engine::Camera;
using engine::CapsuleCollider;
using engine::Collider;
using engine::MeshFilter;
using engine::Renderer;
using engine::SphereCollider;
using engine::Vector2;
using engine::Vector3;

namespace {

// Describes engine components to the editor and to scripts. Each declaration function builds one
// static on its first call and returns that same object afterwards; it pairs a type's editor
// fields with a function for extra script members where there are any. Most fields go straight to
// a data member or a setter, but a MeshFilter's mesh is turned into records for reading and
// rebuilt from them for writing. Meshes are shared between clones, so the writers never change one
// in place: they fill a new mesh and then swap the filter's pointer.
void CameraMembers(lua::LuaState&, lua::Class<Camera>& cls) {
    // `rect` and `targetTexture` are bound as data members and can be written; the pixel
    // properties have getters only, so a script changes them through those two.
    cls.StaticProperty("main", &Camera::main)
        .Doc("The first enabled camera, or nil.")
        .Field("rect", &Camera::rect)
        .Doc("The part of the screen or target drawn into, as fractions 0..1.")
        .Field("targetTexture", &Camera::targetTexture)
        .Doc("The render target drawn into instead of the screen, or nil.")
        .Property("pixelRect", &Camera::pixelRect)
        .Doc("The area drawn into, in pixels of the target (or the screen without one).")
        .Property("pixelWidth", &Camera::pixelWidth)
        .Doc("Width of the pixel rectangle.")
        .Property("pixelHeight", &Camera::pixelHeight)
        .Doc("Height of the pixel rectangle.")
        .Property("aspect", &Camera::aspect)
        .Doc("Width over height of the pixel rectangle.")
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
        .Doc("The ray from the near plane through a screen point in pixels.", "position")
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Doc("A world point in screen pixels; z is its distance in front of the camera.",
             "position")
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Doc("The world point at pixel (x, y) and distance z in front of the camera.", "position")
        .Method("Render", &Camera::Render)
        .Doc("Renders into the target texture now.");
}

// A mesh's vertices as records {x, y, z, u, v}.
std::vector<FieldRecord> VertexRecords(const MeshFilter& filter) {
    // A borrowed pointer is enough, as the filter holds the mesh for the length of the call.
    const engine::Mesh* mesh = filter.sharedMesh.get();
    std::vector<FieldRecord> out;
    // The null test sits in the loop condition, so a filter without a mesh gives an empty list.
    for (std::size_t i = 0; mesh != nullptr && i < mesh->vertices.size(); ++i) {
        const Vector3 p = mesh->vertices[i];
        // `uv` may be shorter than `vertices`, for SetMesh fills in no texture coordinates; a
        // vertex without a pair gets a default one, so that each record still has five values.
        const Vector2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vector2{};
        out.push_back({p.x, p.y, p.z, uv.x, uv.y});
    }
    return out;
}

// Cuts the flat index list into threes: 0, 1, 2, 2, 1, 3 becomes {0, 1, 2} and {2, 1, 3}.
std::vector<FieldRecord> TriangleRecords(const MeshFilter& filter) {
    const engine::Mesh* mesh = filter.sharedMesh.get();
    std::vector<FieldRecord> out;
    // Leaves out an incomplete last triangle: with 7 indices, i = 0 and 3 pass, but at 6 the test
    // 8 < 7 fails. Adding to i rather than subtracting from the unsigned size also keeps an empty
    // list from wrapping round.
    for (std::size_t i = 0; mesh != nullptr && i + 2 < mesh->triangles.size(); i += 3) {
        out.push_back({mesh->triangles[i], mesh->triangles[i + 1], mesh->triangles[i + 2]});
    }
    return out;
}

// A copy of the filter's mesh (meshes are shared between clones) for a change.
std::shared_ptr<engine::Mesh> OwnMesh(const MeshFilter& filter) {
    // A filter without a mesh gets an empty one, so the record setters can start from nothing.
    return filter.sharedMesh ? std::make_shared<engine::Mesh>(*filter.sharedMesh)
                             : std::make_shared<engine::Mesh>();
}

// Replaces positions and texture coordinates only; the triangles and whatever else the mesh holds
// come over with the copy.
void SetVertexRecords(MeshFilter& filter, const std::vector<FieldRecord>& records) {
    auto mesh = OwnMesh(filter);
    // Both lists are emptied and refilled in step, so that uv[i] keeps belonging to vertices[i].
    mesh->vertices.clear();
    mesh->uv.clear();
    for (const FieldRecord& v : records) {
        // Positions 0 to 4 follow the record fields x, y, z, u, v in MeshFilterDeclaration.
        // std::get throws std::bad_variant_access for a value that is not a float, so those fields
        // must stay of kind Float.
        mesh->vertices.emplace_back(std::get<float>(v[0]), std::get<float>(v[1]),
                                    std::get<float>(v[2]));
        mesh->uv.emplace_back(std::get<float>(v[3]), std::get<float>(v[4]));
    }
    // Swapped in last: an exception while reading the records leaves the filter with its old mesh,
    // and clones that share the old mesh keep it unchanged.
    filter.sharedMesh = std::move(mesh);
}

// The counterpart of SetVertexRecords: the vertices and their texture coordinates stay as copied,
// and only the indices are replaced.
void SetTriangleRecords(MeshFilter& filter, const std::vector<FieldRecord>& records) {
    auto mesh = OwnMesh(filter);
    mesh->triangles.clear();
    for (const FieldRecord& t : records) {
        // Flattens the records in order, undoing TriangleRecords: {0, 1, 2} and {2, 1, 3} become
        // 0, 1, 2, 2, 1, 3.
        for (const auto& index : t) {
            mesh->triangles.push_back(std::get<int>(index));
        }
    }
    filter.sharedMesh = std::move(mesh);
}

// Takes both lists at once, so they can be checked against each other before the filter sees them.
void SetMesh(MeshFilter& filter, const std::vector<Vector3>& vertices,
             const std::vector<int>& triangles) {
    // Starts from a new mesh instead of OwnMesh, so nothing of the old one, texture coordinates
    // included, carries over.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = vertices;
    mesh->triangles = triangles;
    // Checked before the swap, so a refused call leaves the filter as it was. With 3 vertices the
    // usable indices are 0 to 2; an index of 3 names no vertex.
    if (!mesh->IsValid()) {
        throw std::invalid_argument("SetMesh: three indices per triangle, each naming a vertex");
    }
    filter.sharedMesh = std::move(mesh);
}

// SetMesh is a free function whose first parameter is the filter, which lets it be bound as a
// method. The counts are taken from the current mesh at each read, so they follow every swap.
void MeshFilterMembers(lua::LuaState&, lua::Class<MeshFilter>& cls) {
    cls.Method("SetMesh", &SetMesh)
        .Doc("Replaces the mesh: `vertices` and three 0-based vertex indices per triangle.",
             "vertices, triangles")
        .Property("vertexCount",
                  [](const MeshFilter& f) {
                      return f.sharedMesh ? static_cast<int>(f.sharedMesh->vertices.size()) : 0;
                  })
        .Doc("Vertices of the mesh (0 without one).")
        .Property("triangleCount",
                  [](const MeshFilter& f) {
                      // Counts triangles, not indices: a quad of 4 vertices and 6 indices reads 2.
                      return f.sharedMesh ? static_cast<int>(f.sharedMesh->triangleCount()) : 0;
                  })
        .Doc("Triangles of the mesh (0 without one).");
}

}  // namespace

// The field list is empty and no script members are given; `scripted = false` goes with the class
// that the engine itself gives to scripts.
const ComponentDeclaration& RectTransformDeclaration() {
    // Scripts reach it through the engine's own class.
    static const Declared<engine::RectTransform> declaration(
        TypeEntry<engine::RectTransform>(
            "RectTransform",
            "The rectangle of a UI object (written as the object's \"rect\", not as a component).",
            {}, false),
        nullptr, {.scripted = false});
    return declaration;
}

// The fields are plain data members, so a write from the editor only stores the value.
const ComponentDeclaration& CameraDeclaration() {
    // Names of clearFlags count from Skybox, which is 1, so SolidColor is 2, Depth 3 and Nothing
    // 4; the enumerators must stay consecutive. A cullingMask for layers 0 and 3 is 1 + 8 = 9. The
    // defaults in parentheses are only text and must be kept in step with the class.
    static const Declared<Camera> declaration(
        SceneTypeEntry<Camera>(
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
                Field("cullingMask",
                      "The layers drawn, bit n for layer n (-1: all); canvases on other layers "
                      "are left out of its renders.",
                      &Camera::cullingMask),
                Field("orthographic", "Orthographic projection instead of perspective (false).",
                      &Camera::orthographic),
                Field("orthographicSize",
                      "Half the view's height in world units (orthographic; 5).",
                      &Camera::orthographicSize),
                Field("fieldOfView", "Vertical field of view in degrees (perspective; 60).",
                      &Camera::fieldOfView),
                Field("nearClipPlane", "Distance of the near clipping plane (0.3).",
                      &Camera::nearClipPlane),
                Field("farClipPlane", "Distance of the far clipping plane (1000).",
                      &Camera::farClipPlane),
            }),
        CameraMembers);
    return declaration;
}

// The box, sphere, capsule and mesh colliders name this type as their base, so what all of them
// share is declared here once.
const ComponentDeclaration& ColliderDeclaration() {
    static const Declared<Collider> declaration(
        SceneTypeEntry<Collider>(
            "Collider", "The shape of a scene object that ray casts hit, on its object's layer.",
            {
                Field("isTrigger", "A trigger; queries hit triggers like solid colliders (false).",
                      &Collider::isTrigger),
            }),
        [](lua::LuaState&, lua::Class<Collider>& cls) {
            // Has no setter: the body is found from the object's place in the hierarchy, not
            // assigned.
            cls.Property("attachedRigidbody", &Collider::attachedRigidbody)
                .Doc("The rigid body on this object or the nearest parent that has one, or nil.");
        });
    return declaration;
}

const ComponentDeclaration& BoxColliderDeclaration() {
    static const Declared<BoxCollider, Collider> declaration(SceneTypeEntry<BoxCollider, Collider>(
        "BoxCollider", "A box in its object's space.",
        {
            Field("center", "The box's centre (0, 0, 0).", &BoxCollider::center,
                  &BoxCollider::SetCenter),
            Field("size", "The box's edge lengths (1, 1, 1).", &BoxCollider::size,
                  &BoxCollider::SetSize),
        }));
    return declaration;
}

// One scale factor keeps the shape a sphere: a radius of 0.5 under a scale of (1, 3, 2) becomes
// 1.5.
const ComponentDeclaration& SphereColliderDeclaration() {
    static const Declared<SphereCollider, Collider> declaration(
        SceneTypeEntry<SphereCollider, Collider>(
            "SphereCollider",
            "A sphere in its object's space; the largest axis of the object's scale scales it.",
            {
                Field("center", "The sphere's centre (0, 0, 0).", &SphereCollider::center,
                      &SphereCollider::SetCenter),
                Field("radius", "The sphere's radius (0.5).", &SphereCollider::radius,
                      &SphereCollider::SetRadius),
            }));
    return declaration;
}

const ComponentDeclaration& CapsuleColliderDeclaration() {
    // Since the height includes the caps, the defaults leave a straight part of 2 - 2 * 0.5 = 1.
    // `direction` is a plain number field, not an EnumField, so values outside 0..2 can arrive and
    // are left to SetDirection.
    static const Declared<CapsuleCollider, Collider> declaration(
        SceneTypeEntry<CapsuleCollider, Collider>(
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
    return declaration;
}

// There is nothing to edit, because the shape comes from the MeshFilter; its mesh has to be in
// place before the collider wakes.
const ComponentDeclaration& MeshColliderDeclaration() {
    static const Declared<engine::MeshCollider, Collider> declaration(
        SceneTypeEntry<engine::MeshCollider, Collider>(
            "MeshCollider",
            "The triangles of the mesh of its object's MeshFilter, taken when it wakes; hits "
            "report the triangle.",
            {}));
    return declaration;
}

const ComponentDeclaration& RigidbodyDeclaration() {
    using engine::Rigidbody;
    // The three values are stored for scripts and the editor to read back; ray casts use only the
    // presence of the body, which Collider's attachedRigidbody looks up.
    static const Declared<Rigidbody> declaration(SceneTypeEntry<Rigidbody>(
        "Rigidbody", "Marks its object as a physics body (ray casts report it).",
        {
            Field("mass", "Mass (1); queries do not use it.", &Rigidbody::mass),
            Field("isKinematic", "Moved by the scripts only (false); queries do not use it.",
                  &Rigidbody::isKinematic),
            Field("useGravity", "Falls under gravity (true); queries do not use it.",
                  &Rigidbody::useGravity),
        }));
    return declaration;
}

const ComponentDeclaration& MeshFilterDeclaration() {
    // The order of the record fields is the order in which the record functions index them, so
    // adding or moving one means changing the getter, the setter and the defaults too. Those
    // functions are free functions, not members, so the type is given explicitly. A new triangle
    // {0, 0, 0} has all its corners on vertex 0 and covers no area until edited.
    static const Declared<MeshFilter> declaration(
        SceneTypeEntry<MeshFilter>(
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
                    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, &VertexRecords, &SetVertexRecords),
                RecordsField<MeshFilter>("triangles",
                                         "The triangles: {a, b, c} each, indices of vertices.",
                                         {
                                             RecordField("a", FieldKind::Int, "First vertex."),
                                             RecordField("b", FieldKind::Int, "Second vertex."),
                                             RecordField("c", FieldKind::Int, "Third vertex."),
                                         },
                                         {0, 0, 0}, &TriangleRecords, &SetTriangleRecords),
            }),
        MeshFilterMembers);
    return declaration;
}

const ComponentDeclaration& RendererDeclaration() {
    // The index is stored directly, while scale and offset go through setters. A coordinate of 0.5
    // with scale 0.25 and offset 0.5 lands at 0.5 * 0.25 + 0.5 = 0.625 in the lightmap.
    static const Declared<Renderer> declaration(SceneTypeEntry<Renderer>(
        "Renderer", "Base of the components that draw, with their place in the lightmaps.",
        {
            Field("lightmapIndex", "Position in the scene's lightmap set; -1 for none.",
                  &Renderer::lightmapIndex),
            Field("lightmapScale", "Scale from the mesh's second coordinates to the lightmap's.",
                  &Renderer::lightmapScale, &Renderer::SetLightmapScale),
            Field("lightmapOffset", "Offset added after the scale.", &Renderer::lightmapOffset,
                  &Renderer::SetLightmapOffset),
        }));
    return declaration;
}

// Adds no fields; the lightmap ones come with the base type Renderer, and the mesh stays with the
// MeshFilter.
const ComponentDeclaration& MeshRendererDeclaration() {
    static const Declared<engine::MeshRenderer, Renderer> declaration(
        SceneTypeEntry<engine::MeshRenderer, Renderer>(
            "MeshRenderer", "Draws the mesh of its object's MeshFilter.", {}));
    return declaration;
}

// Without fields here, the emitter's settings are reached through scripts alone, not through this
// entry.
const ComponentDeclaration& ParticleSystemDeclaration() {
    // Its script class, with the emitter's settings, is the engine's.
    static const Declared<engine::ParticleSystem> declaration(
        TypeEntry<engine::ParticleSystem>(
            "ParticleSystem", "A particle emitter (its settings are script properties).", {}),
        nullptr, {.scripted = false});
    return declaration;
}

// The closing edge is implied, so a square takes four points and the first is not repeated at the
// end.
const ComponentDeclaration& PolygonColliderDeclaration() {
    // Its script class is the engine's.
    static const Declared<engine::PolygonCollider> declaration(
        TypeEntry<engine::PolygonCollider>(
            "PolygonCollider", "A flat outline in the object's local space (UIImage's hit area).",
            {
                Field("points", "The outline, closed from the last point back to the first.",
                      &engine::PolygonCollider::points),
            }),
        nullptr, {.scripted = false});
    return declaration;
}

}  // namespace vantrel::engine::ui::detail
