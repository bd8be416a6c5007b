// Vertex helper: building triangles.
#include "platform/engine/ui/VertexHelper.h"

#include <stdexcept>

namespace vantrel::ui {

// Appends vertices, and the indices that join them into triangles, to one mesh, and expands that
// mesh back into a plain triangle list. The indices appended here refer to vertices already
// present, which GetUIVertexStream relies on when it looks them up unchecked. A shared vertex is
// repeated in that list, so a quad comes out as six vertices.
void VertexHelper::AddVert(engine::Vector3 position, engine::Color32 color, engine::Vector2 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    mesh_.vertices.push_back(v);
}

void VertexHelper::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const std::size_t n = mesh_.vertices.size();
    if (a >= n || b >= n || c >= n) {
        throw std::out_of_range("VertexHelper.AddTriangle: index beyond the vertex count");
    }
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    // Taken before the insert: with 4 vertices present the triangles are 4, 5, 6 and 6, 7, 4.
    const auto start = static_cast<std::uint32_t>(mesh_.vertices.size());
    mesh_.vertices.insert(mesh_.vertices.end(), quad.begin(), quad.end());
    mesh_.indices.insert(mesh_.indices.end(),
                         {start, start + 1, start + 2, start + 2, start + 3, start});
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> stream) {
    // Rounds down to full triangles: 8 vertices give 6.
    const std::size_t whole = stream.size() - stream.size() % 3;
    auto next = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (std::size_t i = 0; i < whole; ++i) {
        mesh_.vertices.push_back(stream[i]);
        mesh_.indices.push_back(next++);
    }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(mesh_.indices.size());
    for (std::uint32_t i : mesh_.indices) {
        stream.push_back(mesh_.vertices[i]);
    }
}

}  // namespace vantrel::ui
