// Quaternion conversions: Euler angles (z, then x, then y), axis-angle and interpolation.
#include "platform/engine/Math.h"

#include <algorithm>

namespace vantrel::engine {
namespace {

// fmod keeps the sign of its input, so -90 stays -90 until a full turn is added and gives 270,
// while 725 gives 5.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    // Values a hair below 360 come from rounding and mean 0.
    return d >= 359.9999f ? 0.0f : d;
}

}  // namespace

// A unit quaternion stores half the angle: 90 degrees about z gives z = sin 45 and w = cos 45,
// about 0.7071 each.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    const Quaternion qx = AngleAxis(d.x, {1, 0, 0});
    const Quaternion qy = AngleAxis(d.y, {0, 1, 0});
    const Quaternion qz = AngleAxis(d.z, {0, 0, 1});
    // The right-hand factor turns first, and EulerAngles() inverts exactly this order, so the two
    // must change together.
    return (qy * qx * qz).Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    // The clamp above matters here: rounding can push the sine just past 1, where asin returns
    // NaN.
    const float ax = std::asin(sinX);
    float ay = 0.0f;
    float az = 0.0f;
    // As x nears 90 or 270 degrees, the arguments of both atan2 calls shrink to zero and no longer
    // define an angle.
    if (std::fabs(sinX) < 0.99999f) {
        ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // Gimbal lock: put the whole turn around the vertical axis into y.
        ay = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-8f) {
        return Identity();
    }
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negation are the same rotation, so flipping b picks the shorter arc.
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1.0f - t;
    float wb = t;
    // For nearly equal rotations the sine approaches zero, so the plain linear weights stay and
    // the final normalization restores unit length. For rotations 90 degrees apart at t = 0.5, the
    // angle is 45 degrees and both weights are about 0.541.
    if (cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float s = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                      a.w * wa + b.w * wb}
        .Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, which keeps the result within 0..180 degrees;
    // the min below keeps rounding from feeding acos a value above 1.
    const float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

}  // namespace vantrel::engine
