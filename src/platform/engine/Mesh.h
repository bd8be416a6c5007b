// Meshes: triangle geometry with normals and two sets of texture coordinates (the second for
// baked lightmaps), shared by the objects that draw it or collide with it; and the components
// that attach a mesh to an object and draw it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace vantrel::engine {

/// @brief Triangle geometry.
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    /// @brief One per vertex, or empty.
    std::vector<Vector3> normals;
    /// @brief First texture coordinates, one per vertex, or empty.
    std::vector<Vector2> uv;
    /// @brief Second texture coordinates (lightmaps), one per vertex, or empty.
    std::vector<Vector2> uv2;
    /// @brief Three vertex indices per triangle.
    std::vector<int> triangles;

    /// @brief Whole triangles whose indices all name vertices.
    bool IsValid() const;
    std::size_t triangleCount() const { return triangles.size() / 3; }
};

/// @brief Holds the mesh of its object.
class MeshFilter : public CloneableComponent<MeshFilter> {
  public:
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace vantrel::engine
