// Vertex helper: the scratch mesh a graphic fills in its mesh step and mesh effects then
// modify, before it is stored as the graphic's mesh.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/ui/UIVertex.h"

namespace vantrel::engine::ui {

/// @brief Builds a UI mesh vertex by vertex and triangle by triangle.
class VertexHelper {
  public:
    void Clear() { mesh_.Clear(); }
    /// @brief Makes room for this many vertices and indices.
    void Reserve(std::size_t vertices, std::size_t indices) {
        mesh_.vertices.reserve(vertices);
        mesh_.indices.reserve(indices);
    }
    std::size_t currentVertCount() const { return mesh_.vertices.size(); }
    std::size_t currentIndexCount() const { return mesh_.indices.size(); }

    void AddVert(const UIVertex& v) { mesh_.vertices.push_back(v); }
    void AddVert(engine::Vector3 position, engine::Color32 color, engine::Vector2 uv0);
    /// @brief A triangle of three vertices already added (indices must be below the count).
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// @brief Four vertices in order lower left, upper left, upper right, lower right, and
    /// the two triangles over them.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
        // Inline: effects and particle systems add thousands of quads per rebuild.
        const auto start = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (const UIVertex& v : quad) {
            mesh_.vertices.push_back(v);
        }
        for (const std::uint32_t corner : kQuadCorners) {
            mesh_.indices.push_back(start + corner);
        }
    }
    /// @brief `count` quads at once, with their triangles as AddUIVertexQuad makes them:
    /// returns their 4 × `count` vertices, unfilled, for the caller to write every one of.
    std::span<UIVertex> AddQuads(std::size_t count);
    /// @brief A list of triangles, three vertices each (a trailing partial one is dropped).
    void AddUIVertexTriangleStream(std::span<const UIVertex> stream);

    UIVertex& vertex(std::size_t index) { return mesh_.vertices.at(index); }
    const UIVertex& vertex(std::size_t index) const { return mesh_.vertices.at(index); }
    /// @brief The mesh as a list of triangles, three vertices each, in index order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    /// @brief The mesh built so far (indices always refer to existing vertices).
    const UIMesh& mesh() const { return mesh_; }
    /// @brief Copies the mesh built so far into `target`.
    void FillMesh(UIMesh& target) const { target = mesh_; }
    /// @brief Hands the mesh built so far to `target` and takes `target`'s old storage.
    void SwapMesh(UIMesh& target) {
        std::swap(target.vertices, mesh_.vertices);
        std::swap(target.indices, mesh_.indices);
    }

  private:
    // The two triangles of a quad, by its corners.
    static constexpr std::array<std::uint32_t, 6> kQuadCorners = {0, 1, 2, 2, 3, 0};

    UIMesh mesh_;
};

/// @brief A component that changes a graphic's mesh after the graphic filled it (shadow,
/// outline, gradient...). Effects on one object run in the order they were added.
class IMeshModifier {
  public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;

  protected:
    IMeshModifier() = default;
    IMeshModifier(const IMeshModifier&) = default;
    IMeshModifier& operator=(const IMeshModifier&) = default;
};

}  // namespace vantrel::engine::ui
