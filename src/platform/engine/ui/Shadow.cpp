// Shadow: offset, tinted copies of the mesh in front of the original in draw order.
#include "platform/engine/ui/Shadow.h"

namespace vantrel::engine::ui {

// Rebuilds the mesh as one tinted copy per offset followed by the untouched original, which is
// therefore drawn on top.
void Shadow::ModifyMesh(VertexHelper& vh) {
    // A copy by value, as Clear empties the helper.
    const UIMesh original = vh.mesh();
    if (original.vertices.empty()) {
        return;
    }
    vh.Clear();
    const engine::Color32 tint = engine::Color32::From(effectColor_);
    auto addCopy = [&vh, &original](auto&& vertexOf) {
        // Indices are shifted past the vertices already added: for a quad's second copy the base
        // is 4, so index 2 becomes 6.
        const auto base = static_cast<std::uint32_t>(vh.currentVertCount());
        for (const UIVertex& v : original.vertices) {
            vh.AddVert(vertexOf(v));
        }
        for (std::size_t i = 0; i + 2 < original.indices.size(); i += 3) {
            vh.AddTriangle(base + original.indices[i], base + original.indices[i + 1],
                           base + original.indices[i + 2]);
        }
    };
    for (const engine::Vector2 offset : Offsets()) {
        addCopy([&](UIVertex v) {
            v.position += engine::Vector3(offset);
            // Scaled in 0..255: 128 with 128 gives 64.
            const std::uint8_t alpha =
                useGraphicAlpha_ ? static_cast<std::uint8_t>(tint.a * v.color.a / 255) : tint.a;
            v.color = {tint.r, tint.g, tint.b, alpha};
            return v;
        });
    }
    addCopy([](const UIVertex& v) { return v; });
}

}  // namespace vantrel::engine::ui
