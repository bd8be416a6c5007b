// UI vertices and meshes: what a graphic's mesh step produces and the renderer draws.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace vantrel::ui {

/// @brief One vertex of a UI mesh.
struct UIVertex {
    /// @brief In the graphic's local rectangle space (pixels relative to its pivot).
    engine::Vector3 position;
    engine::Vector3 normal{0.0f, 0.0f, -1.0f};
    engine::Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    engine::Color32 color{255, 255, 255, 255};
    /// @brief Texture coordinates, 0..1, origin at the lower left of the texture.
    engine::Vector2 uv0;
    engine::Vector2 uv1;
};

/// @brief An indexed triangle list.
struct UIMesh {
    std::vector<UIVertex> vertices;
    /// @brief Three indices into `vertices` per triangle.
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace vantrel::ui
