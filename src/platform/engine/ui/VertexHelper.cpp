// Vertex helper: building triangles.
#include "platform/engine/ui/VertexHelper.h"

#include <stdexcept>

namespace vantrel::engine::ui {

void VertexHelper::AddVert(engine::Vector3 position, engine::Color32 color, engine::Vector2 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    mesh_.vertices.push_back(v);
}

void VertexHelper::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const std::size_t n = mesh_.vertices.size();
    // All three are checked before the insert, so a throw leaves the mesh as it was.
    if (a >= n || b >= n || c >= n) {
        throw std::out_of_range("VertexHelper.AddTriangle: index beyond the vertex count");
    }
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

std::span<UIVertex> VertexHelper::AddQuads(std::size_t count) {
    const std::size_t first = mesh_.vertices.size();
    // Growing may move the storage, so a span or vertex reference taken earlier must not be used
    // afterwards.
    mesh_.vertices.resize(first + 4 * count);
    std::size_t index = mesh_.indices.size();
    mesh_.indices.resize(index + 6 * count);
    std::uint32_t* out = mesh_.indices.data();
    // With 10 vertices present and a count of 2, start takes 10 and 14, giving 10, 11, 12, 12, 13,
    // 10 and then 14, 15, 16, 16, 17, 14. A count of 0 writes nothing.
    for (auto start = static_cast<std::uint32_t>(first); start < mesh_.vertices.size();
         start += 4) {
        for (const std::uint32_t corner : kQuadCorners) {
            out[index++] = start + corner;
        }
    }
    return std::span<UIVertex>(mesh_.vertices).subspan(first);
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> stream) {
    // Rounds down to whole triangles: 8 vertices give 6. Nothing is shared, so each copied vertex
    // gets its own new index.
    const std::size_t whole = stream.size() - stream.size() % 3;
    auto next = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (std::size_t i = 0; i < whole; ++i) {
        mesh_.vertices.push_back(stream[i]);
        mesh_.indices.push_back(next++);
    }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    // Earlier content is dropped. Shared corners are copied once per index, so a quad of 4
    // vertices comes out as 6.
    stream.clear();
    stream.reserve(mesh_.indices.size());
    for (std::uint32_t i : mesh_.indices) {
        stream.push_back(mesh_.vertices[i]);
    }
}

}  // namespace vantrel::engine::ui
