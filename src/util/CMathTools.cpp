// Geometry helpers: the crossing test and the rotation about an axis.
#include "util/CMathTools.h"

namespace vantrel::util {

bool CMathTools::PointInPolygon2D(engine::Vector2 point, std::span<const engine::Vector2> polygon) {
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const engine::Vector2 a = polygon[i];
        const engine::Vector2 b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y)) {
            // Product before division, in single precision, so edge points land exactly.
            const float x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

engine::Vector3 CMathTools::PointRotateAroundAxis(engine::Vector3 point, engine::Vector3 origin,
                                                  engine::Vector3 axis, float angle) {
    return engine::Quaternion::AngleAxis(angle, axis) * (point - origin) + origin;
}

}  // namespace vantrel::util
