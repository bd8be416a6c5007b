// UI vertices and meshes: what a graphic's mesh step produces and the renderer draws.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/UnfilledAllocator.h"

namespace vantrel::engine::ui {

/// @brief One vertex of a UI mesh: only what drawing reads, so that meshes rebuilt every
/// frame (particles, long texts) stay small.
struct UIVertex {
    /// @brief In the graphic's local rectangle space (pixels relative to its pivot).
    engine::Vector3 position;
    engine::Color32 color{255, 255, 255, 255};
    /// @brief Texture coordinates, 0..1, origin at the lower left of the texture.
    engine::Vector2 uv0;
};

/// @brief An indexed triangle list. Growing either list with `resize` leaves the new entries
/// unfilled (UnfilledAllocator): whoever grows it writes them.
struct UIMesh {
    std::vector<UIVertex, UnfilledAllocator<UIVertex>> vertices;
    /// @brief Three indices into `vertices` per triangle.
    std::vector<std::uint32_t, UnfilledAllocator<std::uint32_t>> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace vantrel::engine::ui
