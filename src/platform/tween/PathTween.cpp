// Path tweens. The curve is sampled once at the start into straight runs; the tween's share
// of the way picks a distance along them.
#include "platform/tween/PathTween.h"

#include <algorithm>

#include "platform/tween/Accessor.h"

namespace vantrel::tween {

namespace {

using engine::Transform;
using engine::Vector3;

// Samples the curve into `out` and the distance from the start to each sample into `lengths`.
void Sample(std::span<const Vector3> p, int resolution, std::vector<Vector3>& out,
            std::vector<float>& lengths) {
    const std::size_t n = p.size();
    out.push_back(p[0]);
    lengths.push_back(0.0f);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // Beyond the ends the curve continues in the direction of the end stretch.
        const Vector3 before = i > 0 ? p[i - 1] : p[0] * 2.0f - p[1];
        const Vector3 after = i + 2 < n ? p[i + 2] : p[i + 1] * 2.0f - p[i];
        for (int s = 1; s <= resolution; ++s) {
            const Vector3 point =
                CatmullRom(before, p[i], p[i + 1], after,
                           static_cast<float>(s) / static_cast<float>(resolution));
            lengths.push_back(lengths.back() + Vector3::Distance(out.back(), point));
            out.push_back(point);
        }
    }
}

Vector3 PointAt(const std::vector<Vector3>& points, const std::vector<float>& lengths, float f) {
    const float total = lengths.back();
    if (total <= 0.0f) {
        return points.back();
    }
    const float want = std::clamp(f, 0.0f, 1.0f) * total;
    const auto it = std::lower_bound(lengths.begin() + 1, lengths.end(), want);
    const auto i = static_cast<std::size_t>(std::min(it, lengths.end() - 1) - lengths.begin());
    const float span = lengths[i] - lengths[i - 1];
    const float part = span > 0.0f ? (want - lengths[i - 1]) / span : 1.0f;
    return Vector3::Lerp(points[i - 1], points[i], part);
}

}  // namespace

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Tween& PathTo(Transform& target, std::span<const Vector3> points, float duration, int resolution) {
    Tween& t = StartOn(
        target, Blend::Float, [](Tween&) { return Pack(0.0f); },
        [](Tween& self, const Value& v) {
            if (!self.points().empty()) {
                TargetOf<Transform>(self).SetPosition(PointAt(self.points(), self.numbers(), v[0]));
            }
        },
        Pack(1.0f), duration);
    if (points.size() == 1) {
        t.points().push_back(target.position());
        t.numbers().push_back(0.0f);
        t.points().push_back(points[0]);
        t.numbers().push_back(Vector3::Distance(target.position(), points[0]));
    } else if (points.size() > 1) {
        Sample(points, std::max(resolution, 1), t.points(), t.numbers());
    }
    return t;
}

}  // namespace vantrel::tween
