// Draw list: everything the canvases draw in one frame, in draw order (hierarchy order), with
// vertices already in screen pixels. The renderer only turns these into pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/UIVertex.h"

namespace vantrel::engine::ui {

/// @brief One graphic's triangles, ready to draw.
struct DrawItem {
    /// @brief Positions in screen pixels, origin at the lower left, y up.
    std::span<const UIVertex> vertices;
    std::span<const std::uint32_t> indices;
    /// @brief Null draws untextured (white).
    const engine::Texture2D* texture = nullptr;
    /// @brief Screen rectangle outside which nothing of this item is drawn (masks). Indices
    /// count from the item's first vertex.
    std::optional<engine::Rect> clip;
};

/// @brief Collects the draw items of every live graphic on every canvas.
class DrawList {
  public:
    /// @brief Walks the scene now and replaces the items (vertices transformed to screen
    /// space, canvas-group alpha applied, mask clip rectangles set). Only the canvases whose
    /// object is on a layer of `layers` (bit n for layer n) are walked.
    void Collect(std::uint32_t layers = ~0u);
    std::span<const DrawItem> items() const { return items_; }

  private:
    struct Walk;

    std::vector<DrawItem> items_;
    /// @brief Keeps the drawn textures alive until the next Collect.
    std::vector<std::shared_ptr<engine::Texture2D>> textures_;
    std::vector<UIVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace vantrel::engine::ui
