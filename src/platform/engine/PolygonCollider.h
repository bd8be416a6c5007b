// Polygon collider: a flat outline on a scene object, its points in the object's local space
// (for UI objects, the rectangle's space: pixels from the pivot). It takes no part in the 3D
// physics queries; UI images use it to narrow their clickable area.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace vantrel::engine {

/// @brief A 2D polygon, closed from its last point back to the first.
class PolygonCollider : public CloneableComponent<PolygonCollider> {
  public:
    /// @brief The outline in local space; empty holds nothing.
    std::vector<Vector2> points;
};

}  // namespace vantrel::engine
