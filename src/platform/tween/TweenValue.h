// The values a tween moves: up to four floats, read from and written to the target through a
// pair of accessors, plus the rule that blends a start and an end value.
#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Math.h"

namespace vantrel::tween {

/// @brief Up to four floats: a float or integer in [0], vectors in [0..n), a quaternion or a
/// colour in all four.
using Value = std::array<float, 4>;

/// @brief How the floats of a value blend from start to end.
enum class Blend : std::uint8_t {
    Float,       ///< one float
    Int,         ///< one float, rounded to a whole number when written
    Vector2,     ///< two floats, each on its own
    Vector3,     ///< three floats, each on its own
    Vector4,     ///< four floats, each on its own (colours too)
    Quaternion,  ///< a rotation, the shorter way round
};

/// @brief Number of floats that a blend moves.
int Width(Blend blend);

/// @brief The value between `from` and `to` at share `f` (not clamped: overshooting eases go
/// beyond the ends).
Value Mix(Blend blend, const Value& from, const Value& to, float f);

/// @brief `from` moved on by `loops` whole runs from `from` to `to` (incremental loops).
Value Advanced(Blend blend, const Value& from, const Value& to, int loops);

inline Value Pack(float v) {
    return {v, 0.0f, 0.0f, 0.0f};
}
inline Value Pack(engine::Vector2 v) {
    return {v.x, v.y, 0.0f, 0.0f};
}
inline Value Pack(engine::Vector3 v) {
    return {v.x, v.y, v.z, 0.0f};
}
inline Value Pack(engine::Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Value Pack(engine::Color c) {
    return {c.r, c.g, c.b, c.a};
}
inline engine::Vector2 ToVector2(const Value& v) {
    return {v[0], v[1]};
}
inline engine::Vector3 ToVector3(const Value& v) {
    return {v[0], v[1], v[2]};
}
inline engine::Quaternion ToQuaternion(const Value& v) {
    return {v[0], v[1], v[2], v[3]};
}
inline engine::Color ToColor(const Value& v) {
    return {v[0], v[1], v[2], v[3]};
}

}  // namespace vantrel::tween
