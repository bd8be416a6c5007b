// Shakes.
#include "platform/tween/Shake.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Accessor.h"

namespace vantrel::tween {

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

constexpr float kMaxOffsets = 4096.0f;

// A random float in -1..1.
float Signed(TweenManager& m) {
    // The remainder runs from 0 to 20000, so both ends can occur: 0 gives -1, 10000 gives 0 and
    // 20000 gives 1.
    return static_cast<float>(m.NextRandom() % 20001) / 10000.0f - 1.0f;
}

Vector3 RandomDirection(TweenManager& m) {
    for (;;) {
        const Vector3 v{Signed(m), Signed(m), Signed(m)};
        // Drawing again outside the unit ball keeps directions from crowding towards the cube's
        // corners; the lower bound avoids dividing by a length near zero.
        if (const float len = v.Magnitude(); len > 0.1f && len <= 1.0f) {
            return v / len;
        }
    }
}

void MakeWaypoints(std::vector<Vector3>& out, int count, Vector3 strength,
                   const ShakeStyle& style) {
    TweenManager& m = TweenManager::Instance();
    const float stray = std::clamp(style.randomness, 0.0f, 180.0f);
    Vector3 dir = RandomDirection(m);
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // Turn the opposite direction by up to `stray` degrees about a random axis.
            Vector3 axis = Vector3::Cross(dir, RandomDirection(m)).Normalized();
            // The cross product vanishes when the random direction is parallel to `dir`, and a
            // zero axis cannot define a turn.
            if (axis == Vector3{}) {
                axis = {0.0f, 0.0f, 1.0f};
            }
            dir = Quaternion::AngleAxis(Signed(m) * stray, axis) * (-dir);
        }
        // With 4 waypoints the factors are 1, 0.75, 0.5 and 0.25; the last is not zero because
        // ShakeOffset adds the final run back to rest.
        const float fade =
            style.fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        out.push_back(Vector3::Scale(dir, strength) * fade);
    }
}

}  // namespace

Vector3 ShakeOffset(const std::vector<Vector3>& points, float f) {
    const auto runs = static_cast<float>(points.size() + 1);
    const float at = std::clamp(f, 0.0f, 1.0f) * runs;
    // At f = 1 `at` is one past the last run; the limit keeps that run with part = 1, which lands
    // on rest. With 3 points, f = 0.5 gives at = 2, exactly points[1].
    const auto run = std::min(static_cast<std::size_t>(at), points.size());
    const float part = at - static_cast<float>(run);
    const Vector3 from = run == 0 ? Vector3{} : points[run - 1];
    const Vector3 to = run < points.size() ? points[run] : Vector3{};
    return Vector3::Lerp(from, to, part);
}

Tween& ShakeOf(Transform& target, ShakeTarget what, float duration, Vector3 strength,
               const ShakeStyle& style) {
    Tween::Getter get = nullptr;
    Tween::Setter set = nullptr;
    if (what == ShakeTarget::LocalPosition) {
        // The rest value is read when the shake starts.
        get = [](Tween& t) {
            t.extra() = Pack(TargetOf<Transform>(t).localPosition());
            return Pack(0.0f);
        };
        // Each step writes rest plus offset instead of adding to the current value, so no drift
        // builds up and the final zero offset restores the rest position.
        set = [](Tween& t, const Value& v) {
            TargetOf<Transform>(t).SetLocalPosition(ToVector3(t.extra()) +
                                                    ShakeOffset(t.points(), v[0]));
        };
    } else {
        get = [](Tween& t) {
            t.extra() = Pack(TargetOf<Transform>(t).localRotation());
            return Pack(0.0f);
        };
        set = [](Tween& t, const Value& v) {
            TargetOf<Transform>(t).SetLocalRotation(
                ToQuaternion(t.extra()) * Quaternion::Euler(ShakeOffset(t.points(), v[0])));
        };
    }
    Tween& t = StartOn(target, Blend::Float, get, set, Pack(1.0f), duration);
    t.SetEase(Ease::Linear);
    // At least one offset, and at most kMaxOffsets whatever the vibrato and duration.
    const float wanted = static_cast<float>(style.vibrato) * duration;
    // Limiting before lround keeps the conversion in range: vibrato 10 over 0.25 seconds wants 2.5
    // and gets 3, while a zero or negative product gets 1.
    const int count =
        wanted >= 1.0f ? static_cast<int>(std::lround(std::min(wanted, kMaxOffsets))) : 1;
    MakeWaypoints(t.points(), count, strength, style);
    return t;
}

}  // namespace vantrel::tween
