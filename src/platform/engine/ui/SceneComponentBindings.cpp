// Script classes of the engine's scene components that have editor fields: cameras, colliders,
// rigid bodies, meshes and renderers. Their properties come from the field registry, so they
// are bound here, beside it, though they belong to the engine's part of the script API.
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ui/FieldProperties.h"
#include "platform/engine/ui/ToolkitBindings.h"
#include "platform/lua/LuaDocs.h"

namespace vantrel::ui::detail {
namespace {

using engine::Camera;
using engine::Vector3;
using lua::LuaState;

void RegisterCamera(LuaState& state) {
    // The editor fields (depth, clear flags, background, culling mask, projection) come from
    // the field registry.
    ComponentClass<Camera>(state)
        .Base<engine::Component>()
        .StaticProperty("main", &Camera::main)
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

void RegisterPhysicsObjects(LuaState& state) {
    // Shapes, rigid bodies, meshes and renderers take their properties from the field registry.
    ComponentClass<engine::Collider>(state)
        .Base<engine::Component>()
        .Property("attachedRigidbody", &engine::Collider::attachedRigidbody)
        .Doc("The rigid body on this object or the nearest parent that has one, or nil.");
    ComponentClass<engine::BoxCollider>(state).Base<engine::Collider>();
    ComponentClass<engine::SphereCollider>(state).Base<engine::Collider>();
    ComponentClass<engine::CapsuleCollider>(state).Base<engine::Collider>();
    ComponentClass<engine::MeshCollider>(state).Base<engine::Collider>();
    ComponentClass<engine::Rigidbody>(state).Base<engine::Component>();
    ComponentClass<engine::MeshFilter>(state)
        .Base<engine::Component>()
        .Method("SetMesh",
                [](engine::MeshFilter& f, const std::vector<Vector3>& vertices,
                   const std::vector<int>& triangles) {
                    auto mesh = std::make_shared<engine::Mesh>();
                    mesh->vertices = vertices;
                    mesh->triangles = triangles;
                    if (!mesh->IsValid()) {
                        throw std::invalid_argument(
                            "SetMesh: three indices per triangle, each naming a vertex");
                    }
                    f.sharedMesh = std::move(mesh);
                })
        .Doc("Replaces the mesh: `vertices` and three 0-based vertex indices per triangle.",
             "vertices, triangles")
        .Property("vertexCount",
                  [](const engine::MeshFilter& f) {
                      return f.sharedMesh ? static_cast<int>(f.sharedMesh->vertices.size()) : 0;
                  })
        .Doc("Vertices of the mesh (0 without one).")
        .Property("triangleCount",
                  [](const engine::MeshFilter& f) {
                      return f.sharedMesh ? static_cast<int>(f.sharedMesh->triangleCount()) : 0;
                  })
        .Doc("Triangles of the mesh (0 without one).");
    ComponentClass<engine::Renderer>(state).Base<engine::Component>();
    ComponentClass<engine::MeshRenderer>(state).Base<engine::Renderer>();
}

}  // namespace

void RegisterSceneComponentBindings(LuaState& state) {
    const lua::DocGroup group(state, "engine");
    RegisterCamera(state);
    RegisterPhysicsObjects(state);
}

}  // namespace vantrel::ui::detail
