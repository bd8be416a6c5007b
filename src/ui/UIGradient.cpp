// Gradient effect: the mesh's extent along the direction and the colour of each vertex.
#include "ui/UIGradient.h"

#include <algorithm>

namespace vantrel::ui {

// Two passes over the vertices: the first finds the range of their coordinate along the direction,
// the second overwrites each colour from the gradient. A disabled effect or an empty mesh is left
// untouched, which also guarantees that vertex 0 exists to seed the range.
void UIGradient::ModifyMesh(engine::ui::VertexHelper& vh) {
    const std::size_t count = vh.currentVertCount();
    if (!isActiveAndEnabled() || count == 0) {
        return;
    }
    const bool vertical = type_ == Type::Vertical;
    auto along = [vertical](const engine::ui::UIVertex& v) {
        return vertical ? v.position.y : v.position.x;
    };
    float smallest = along(vh.vertex(0));
    float largest = smallest;
    for (std::size_t i = 1; i < count; ++i) {
        smallest = std::min(smallest, along(vh.vertex(i)));
        largest = std::max(largest, along(vh.vertex(i)));
    }
    const float extent = largest - smallest;
    const float factor = extent > 0.0f ? 1.0f / extent : 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        engine::ui::UIVertex& v = vh.vertex(i);
        // Coordinates 10 to 30 give a factor of 0.05, so a vertex at 25 lies at 0.75, and an
        // offset of 0.25 makes it 0.5.
        const float t = (along(v) - smallest) * factor - offset_;
        v.color = engine::Color32::From(gradient_.Evaluate(t));
    }
}

}  // namespace vantrel::ui
