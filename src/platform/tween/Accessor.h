// Tweens through getter/setter pairs: of any value type through function objects (To), and
// the building blocks of the target shortcuts, whose accessors are made from member functions
// at compile time (no allocation per tween).
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenValue.h"

namespace vantrel::tween {

/// @brief The target component of a shortcut tween as its own type.
template <class C>
C& TargetOf(Tween& t) {
    return *static_cast<C*>(t.target());
}

/// @brief A value type's blend and its conversion from tween values.
template <class V>
struct ValueTraits;
template <>
struct ValueTraits<float> {
    static constexpr Blend kBlend = Blend::Float;
    static float From(const Value& v) { return v[0]; }
};
template <>
struct ValueTraits<int> {
    static constexpr Blend kBlend = Blend::Int;
    static Value Pack(int v) { return tween::Pack(static_cast<float>(v)); }
    static int From(const Value& v) { return static_cast<int>(v[0]); }
};
template <>
struct ValueTraits<engine::Vector2> {
    static constexpr Blend kBlend = Blend::Vector2;
    static engine::Vector2 From(const Value& v) { return ToVector2(v); }
};
template <>
struct ValueTraits<engine::Vector3> {
    static constexpr Blend kBlend = Blend::Vector3;
    static engine::Vector3 From(const Value& v) { return ToVector3(v); }
};
template <>
struct ValueTraits<engine::Quaternion> {
    static constexpr Blend kBlend = Blend::Quaternion;
    static engine::Quaternion From(const Value& v) { return ToQuaternion(v); }
};
template <>
struct ValueTraits<engine::Color> {
    static constexpr Blend kBlend = Blend::Vector4;
    static engine::Color From(const Value& v) { return ToColor(v); }
};

/// @brief A tween of a float, an integer (rounded on every write), a 2- or 3-float vector, a
/// quaternion (the shorter way) or a colour, read through `get` when it starts and written
/// through `set` on every step.
template <class V>
Tween& To(std::function<V()> get, std::function<void(V)> set, V end, float duration) {
    using T = ValueTraits<V>;
    Value packed;
    if constexpr (std::is_same_v<V, int>) {
        packed = T::Pack(end);
    } else {
        packed = Pack(end);
    }
    return TweenManager::Instance().Start(
        T::kBlend,
        [get = std::move(get)] {
            if constexpr (std::is_same_v<V, int>) {
                return T::Pack(get());
            } else {
                return Pack(get());
            }
        },
        [set = std::move(set)](const Value& v) { set(T::From(v)); }, packed, duration);
}

/// @brief A tween of `target` through a getter and a setter.
inline Tween& StartOn(engine::Component& target, Blend blend, Tween::Getter get, Tween::Setter set,
                      const Value& end, float duration) {
    return TweenManager::Instance().Start(target.shared_from_this(), blend, get, set, end,
                                          duration);
}

/// @brief A tween of the property `Get`/`Set` of a component of type C.
template <class C, class V, V (C::*Get)() const, void (C::*Set)(V)>
Tween& StartProperty(C& target, V end, float duration) {
    return StartOn(
        target, ValueTraits<V>::kBlend, [](Tween& t) { return Pack((TargetOf<C>(t).*Get)()); },
        [](Tween& t, const Value& v) { (TargetOf<C>(t).*Set)(ValueTraits<V>::From(v)); }, Pack(end),
        duration);
}

}  // namespace vantrel::tween
