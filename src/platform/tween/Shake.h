// Shakes: the position or rotation of a transform jumps between random offsets around where it
// was, `vibrato` times a second, and comes back to rest at the end.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace vantrel::tween {

/// @brief What a shake moves.
enum class ShakeTarget {
    LocalPosition,  ///< offsets in the parent's space
    LocalRotation,  ///< offsets in degrees, turned on top of the rest rotation
};

/// @brief The feel of a shake.
struct ShakeStyle {
    /// @brief Offsets per second (at least one and at most 4096 offsets per shake).
    int vibrato = 10;
    /// @brief How far, in degrees (0..180), each offset's direction strays from the opposite
    /// of the previous one.
    float randomness = 90.0f;
    /// @brief The offsets shrink to nothing over the shake.
    bool fadeOut = true;
};

/// @brief Shakes `target` for `duration` seconds with up to `strength` on each axis. The tween
/// runs linearly by default (the offsets give the shake its shape).
Tween& ShakeOf(engine::Transform& target, ShakeTarget what, float duration,
               engine::Vector3 strength, const ShakeStyle& style = {});

/// @brief The offset of a shake with waypoints `points` at progress `f` (0..1): straight runs
/// from rest through each waypoint and back to rest.
engine::Vector3 ShakeOffset(const std::vector<engine::Vector3>& points, float f);

}  // namespace vantrel::tween
