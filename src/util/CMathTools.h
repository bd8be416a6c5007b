// Geometry helpers for the scripts: hit tests of irregular 2D areas and rotating a point about
// an axis through an origin.
#pragma once

#include <span>

#include "platform/engine/Math.h"

namespace vantrel::util {

/// @brief Stateless geometry operations.
class CMathTools {
  public:
    /// @brief Even-odd crossing test over the polygon closed from its last vertex back to the
    /// first. A vertex level with the point counts as below it and horizontal edges never
    /// count, so the left and bottom edges of a rectangle are inside, the right and top not.
    static bool PointInPolygon2D(engine::Vector2 point, std::span<const engine::Vector2> polygon);
    /// @brief `point` rotated by `angle` degrees about `axis` through `origin`.
    static engine::Vector3 PointRotateAroundAxis(engine::Vector3 point, engine::Vector3 origin,
                                                 engine::Vector3 axis, float angle);
};

}  // namespace vantrel::util
