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
float In(Ease family, float t, const EaseShape& shape, float period) {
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

}  // namespace

float Evaluate(Ease ease, float t, const EaseShape& shape) {
    const int number = static_cast<int>(ease);
    if (ease == Ease::Linear || number < static_cast<int>(Ease::InSine) || number > kLastEase) {
        return t;
    }
    if (ease >= Ease::Flash) {
        // Flash runs evenly; the in, out and in-out forms speed up, slow down or both.
        static constexpr Ease kPace[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad,
                                         Ease::InOutQuad};
        const Ease pace = kPace[number - static_cast<int>(Ease::Flash)];
        return Flash(Evaluate(pace, t), shape.flashes);
    }
    // Three members per family: in, out, in-out.
    const int offset = (number - static_cast<int>(Ease::InSine)) % 3;
    const auto family = static_cast<Ease>(number - offset);
    float period = 0.0f;
    if (family == Ease::InElastic) {
        period = shape.period > 0.0f ? shape.period : (offset == 2 ? 0.45f : 0.3f);
    }
    switch (offset) {
        case 0:
            return In(family, t, shape, period);
        case 1:
            return 1.0f - In(family, 1.0f - t, shape, period);
        default:
            if (t < 0.5f) {
                return In(family, t * 2.0f, shape, period) * 0.5f;
            }
            return 1.0f - In(family, (1.0f - t) * 2.0f, shape, period) * 0.5f;
    }
}

Ease EaseFromNumber(int number) {
    return number >= 0 && number <= kLastEase ? static_cast<Ease>(number) : Ease::Unset;
}

}  // namespace vantrel::tween
