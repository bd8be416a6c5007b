// The ease curves. Each "in" curve f has an "out" mirror 1 - f(1 - t) and an "in-out" form
// that runs the in curve over the first half and the out curve over the second.
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrel::tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InPower(float t, int power) {
    float r = t;
    for (int i = 1; i < power; ++i) {
        r *= t;
    }
    return r;
}

float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return k * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float InElastic(float t, float amplitude, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const float a = std::max(amplitude, 1.0f);
    const float s = period / (2.0f * kPi) * std::asin(1.0f / a);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / period));
}

float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}

// The in half of each family (the family's first member).
[[gnu::always_inline]] inline float In(Ease family, float t, const EaseShape& shape, float period) {
    switch (family) {
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::InExpo:
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::InCirc:
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::InElastic:
            return InElastic(t, shape.overshoot, period);
        case Ease::InBack:
            return InBack(t, shape.overshoot);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        default:
            return t;
    }
}

// A triangle wave with `runs` straight runs between 0 and 1, starting at 0.
float Flash(float t, int runs) {
    const int n = std::max(runs, 1);
    const float phase = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(n);
    const float whole = std::floor(phase);
    const float part = phase - whole;
    const bool rising = static_cast<int>(whole) % 2 == 0;
    return rising ? part : 1.0f - part;
}

// Member `Offset` of a family (in, out, in-out), built from the family's in curve; the family
// is known at compile time, so each ease compiles to its own straight formula.
template <Ease Family, int Offset>
float Member(float t, const EaseShape& shape) {
    float period = 0.0f;
    if constexpr (Family == Ease::InElastic) {
        period = shape.period > 0.0f ? shape.period : (Offset == 2 ? 0.45f : 0.3f);
    }
    if constexpr (Offset == 0) {
        return In(Family, t, shape, period);
    } else if constexpr (Offset == 1) {
        return 1.0f - In(Family, 1.0f - t, shape, period);
    } else {
        if (t < 0.5f) {
            return In(Family, t * 2.0f, shape, period) * 0.5f;
        }
        return 1.0f - In(Family, (1.0f - t) * 2.0f, shape, period) * 0.5f;
    }
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseShape& shape) {
    switch (ease) {
        case Ease::InSine:
            return Member<Ease::InSine, 0>(t, shape);
        case Ease::OutSine:
            return Member<Ease::InSine, 1>(t, shape);
        case Ease::InOutSine:
            return Member<Ease::InSine, 2>(t, shape);
        case Ease::InQuad:
            return Member<Ease::InQuad, 0>(t, shape);
        case Ease::OutQuad:
            return Member<Ease::InQuad, 1>(t, shape);
        case Ease::InOutQuad:
            return Member<Ease::InQuad, 2>(t, shape);
        case Ease::InCubic:
            return Member<Ease::InCubic, 0>(t, shape);
        case Ease::OutCubic:
            return Member<Ease::InCubic, 1>(t, shape);
        case Ease::InOutCubic:
            return Member<Ease::InCubic, 2>(t, shape);
        case Ease::InQuart:
            return Member<Ease::InQuart, 0>(t, shape);
        case Ease::OutQuart:
            return Member<Ease::InQuart, 1>(t, shape);
        case Ease::InOutQuart:
            return Member<Ease::InQuart, 2>(t, shape);
        case Ease::InQuint:
            return Member<Ease::InQuint, 0>(t, shape);
        case Ease::OutQuint:
            return Member<Ease::InQuint, 1>(t, shape);
        case Ease::InOutQuint:
            return Member<Ease::InQuint, 2>(t, shape);
        case Ease::InExpo:
            return Member<Ease::InExpo, 0>(t, shape);
        case Ease::OutExpo:
            return Member<Ease::InExpo, 1>(t, shape);
        case Ease::InOutExpo:
            return Member<Ease::InExpo, 2>(t, shape);
        case Ease::InCirc:
            return Member<Ease::InCirc, 0>(t, shape);
        case Ease::OutCirc:
            return Member<Ease::InCirc, 1>(t, shape);
        case Ease::InOutCirc:
            return Member<Ease::InCirc, 2>(t, shape);
        case Ease::InElastic:
            return Member<Ease::InElastic, 0>(t, shape);
        case Ease::OutElastic:
            return Member<Ease::InElastic, 1>(t, shape);
        case Ease::InOutElastic:
            return Member<Ease::InElastic, 2>(t, shape);
        case Ease::InBack:
            return Member<Ease::InBack, 0>(t, shape);
        case Ease::OutBack:
            return Member<Ease::InBack, 1>(t, shape);
        case Ease::InOutBack:
            return Member<Ease::InBack, 2>(t, shape);
        case Ease::InBounce:
            return Member<Ease::InBounce, 0>(t, shape);
        case Ease::OutBounce:
            return Member<Ease::InBounce, 1>(t, shape);
        case Ease::InOutBounce:
            return Member<Ease::InBounce, 2>(t, shape);
        // Flash runs evenly; the in, out and in-out forms speed up, slow down or both.
        case Ease::Flash:
            return Flash(t, shape.flashes);
        case Ease::InFlash:
            return Flash(Member<Ease::InQuad, 0>(t, shape), shape.flashes);
        case Ease::OutFlash:
            return Flash(Member<Ease::InQuad, 1>(t, shape), shape.flashes);
        case Ease::InOutFlash:
            return Flash(Member<Ease::InQuad, 2>(t, shape), shape.flashes);
        default:  // Unset, Linear and numbers out of range
            return t;
    }
}

Ease EaseFromNumber(int number) {
    return number >= 0 && number <= kLastEase ? static_cast<Ease>(number) : Ease::Unset;
}

}  // namespace vantrel::tween
