// Blending of tween values.
#include "platform/tween/TweenValue.h"

#include <cmath>

namespace vantrel::tween {

namespace {

// Spherical blend along the shorter arc; `f` may lie outside 0..1.
Value Slerp(const Value& a, const Value& b, float f) {
    const engine::Quaternion q =
        engine::Quaternion::SlerpUnclamped({a[0], a[1], a[2], a[3]}, {b[0], b[1], b[2], b[3]}, f);
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

int Width(Blend blend) {
    switch (blend) {
        case Blend::Float:
        case Blend::Int:
            return 1;
        case Blend::Vector2:
            return 2;
        case Blend::Vector3:
            return 3;
        // Vector4 and Quaternion both use all four floats.
        default:
            return 4;
    }
}

Value Mix(Blend blend, const Value& from, const Value& to, float f) {
    if (blend == Blend::Quaternion) {
        return Slerp(from, to, f);
    }
    // Starts as a copy, so floats beyond the blend's width keep their start value. For Float from
    // 2 to 6 at share 1.5 the result is 2 + 4 * 1.5 = 8.
    Value out = from;
    const int n = Width(blend);
    for (int i = 0; i < n; ++i) {
        out[i] = from[i] + (to[i] - from[i]) * f;
    }
    return out;
}

Value Advanced(Blend blend, const Value& from, const Value& to, int loops) {
    if (blend != Blend::Quaternion) {
        // Whole runs are just a share above 1: from 2 to 6 with 3 loops gives 2 + 4 * 3 = 14, and
        // 0 loops gives `from`.
        return Mix(blend, from, to, static_cast<float>(loops));
    }
    // The turn from `from` to `to`, applied `loops` times.
    const engine::Quaternion a = ToQuaternion(from);
    // Multiplied from the left below, so one loop gives step * a, which is `to` again.
    const engine::Quaternion step = ToQuaternion(to) * a.Inverse();
    engine::Quaternion q = a;
    for (int i = 0; i < loops; ++i) {
        q = step * q;
    }
    // Repeated products let rounding errors build up in the length, so the result is brought back
    // to unit length.
    return Pack(q.Normalized());
}

}  // namespace vantrel::tween
