// Colour gradients: ordering the keys and blending between them.
#include "platform/engine/Gradient.h"

#include <algorithm>
#include <cmath>

namespace vantrel::engine {
namespace {

// Drops keys without a place, clamps the rest to 0..1 and orders them (equal places keep their
// order, so the later of two keys at one place wins beyond it).
template <class Key>
void Order(std::vector<Key>& keys) {
    std::erase_if(keys, [](const Key& k) { return std::isnan(k.time); });
    for (Key& k : keys) {
        k.time = std::clamp(k.time, 0.0f, 1.0f);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The value of `keys` at `t`: the first key's before it, the last key's after it, linear in
// between; `fallback` without keys.
template <class Key, class Value, class Of>
Value At(const std::vector<Key>& keys, float t, Value fallback, Of of) {
    if (keys.empty()) {
        return fallback;
    }
    const auto next =
        std::find_if(keys.begin(), keys.end(), [t](const Key& k) { return k.time > t; });
    if (next == keys.begin()) {
        return of(keys.front());
    }
    if (next == keys.end()) {
        return of(keys.back());
    }
    const Key& lo = *(next - 1);
    const float span = next->time - lo.time;
    const float f = span > 0.0f ? (t - lo.time) / span : 1.0f;
    return of(lo) + (of(*next) - of(lo)) * f;
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    Order(colors);
    Order(alphas);
    colorKeys_ = std::move(colors);
    alphaKeys_ = std::move(alphas);
}

Color Gradient::Evaluate(float t) const {
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    const Vector3 rgb = At(colorKeys_, t, Vector3::One(), [](const GradientColorKey& k) {
        return Vector3{k.color.r, k.color.g, k.color.b};
    });
    const float alpha = At(alphaKeys_, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.x, rgb.y, rgb.z, alpha};
}

}  // namespace vantrel::engine
