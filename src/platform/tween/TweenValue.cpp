// Blending of tween values.
#include "platform/tween/TweenValue.h"

#include <cmath>

namespace vantrel::tween {

namespace {

// Spherical blend along the shorter arc; `f` may lie outside 0..1.
Value Slerp(const Value& a, Value b, float f) {
    float dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    if (dot < 0.0f) {
        dot = -dot;
        for (float& c : b) {
            c = -c;
        }
    }
    float wa = 1.0f - f;
    float wb = f;
    if (dot < 0.9995f) {
        const float angle = std::acos(dot);
        const float s = std::sin(angle);
        wa = std::sin((1.0f - f) * angle) / s;
        wb = std::sin(f * angle) / s;
    }
    Value out;
    float norm = 0.0f;
    for (int i = 0; i < 4; ++i) {
        out[i] = a[i] * wa + b[i] * wb;
        norm += out[i] * out[i];
    }
    norm = std::sqrt(norm);
    if (norm > 0.0f) {
        for (float& c : out) {
            c /= norm;
        }
    }
    return out;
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
        default:
            return 4;
    }
}

Value Mix(Blend blend, const Value& from, const Value& to, float f) {
    if (blend == Blend::Quaternion) {
        return Slerp(from, to, f);
    }
    Value out = from;
    const int n = Width(blend);
    for (int i = 0; i < n; ++i) {
        out[i] = from[i] + (to[i] - from[i]) * f;
    }
    return out;
}

Value Advanced(Blend blend, const Value& from, const Value& to, int loops) {
    if (blend != Blend::Quaternion) {
        return Mix(blend, from, to, static_cast<float>(loops));
    }
    // The turn from `from` to `to`, applied `loops` times.
    const engine::Quaternion a = ToQuaternion(from);
    const engine::Quaternion step = ToQuaternion(to) * a.Inverse();
    engine::Quaternion q = a;
    for (int i = 0; i < loops; ++i) {
        q = step * q;
    }
    return Pack(q.Normalized());
}

}  // namespace vantrel::tween
