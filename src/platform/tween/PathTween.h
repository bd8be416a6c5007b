// Path tweens: the world position of a transform runs along a smooth curve (Catmull-Rom)
// through a list of points, at an even speed.
#pragma once

#include <span>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace vantrel::tween {

/// @brief Moves `target` along the curve through `points` (from the first to the last) over
/// `duration` seconds; each stretch between two points is cut into `resolution` straight runs
/// (at least 1) for measuring and following the curve. One point: a move to it.
Tween& PathTo(engine::Transform& target, std::span<const engine::Vector3> points, float duration,
              int resolution = 10);

/// @brief Point of the Catmull-Rom curve through p1 and p2 (neighbours p0 and p3) at t in 0..1.
engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                           engine::Vector3 p3, float t);

}  // namespace vantrel::tween
