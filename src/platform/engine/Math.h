// Math types of the engine: 2D and 3D vectors, rotations, colours and rectangles.
#pragma once

#include <cmath>
#include <cstdint>

namespace vantrel::engine {

/// @brief Degrees to radians.
inline constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
/// @brief Radians to degrees.
inline constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

/// @brief A 2D vector of floats.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector2&) const = default;

    /// @brief Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    /// @brief Linear interpolation, t not clamped.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

/// @brief A 3D vector of floats.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vector3(Vector2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;

    /// @brief The x and y components.
    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    /// @brief Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    /// @brief Linear interpolation, t not clamped.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    float Magnitude() const { return std::sqrt(Dot(*this, *this)); }
    /// @brief The vector scaled to length 1, or zero when it is (almost) zero.
    Vector3 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
};

/// @brief A rotation as a unit quaternion.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quaternion&) const = default;

    static constexpr Quaternion Identity() { return {}; }
    /// @brief Rotation by Euler angles in degrees: z first, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    /// @brief Rotation of `degrees` around `axis`.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// @brief Spherical interpolation along the shorter arc, t clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    /// @brief The same with `t` outside 0..1 going past the ends (eases that overshoot).
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// @brief Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    /// @brief Euler angles in degrees, each in 0..360, that give this rotation.
    Vector3 EulerAngles() const;
    /// @brief The inverse rotation.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    /// @brief Composition: first `o`, then this.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    /// @brief Rotates a vector.
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 q{x, y, z};
        const Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
};

/// @brief A 4D vector of floats (mesh tangents, shader parameters).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vector4&) const = default;
};

/// @brief An RGBA colour of floats, normally 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    /// @brief Linear interpolation, t clamped to 0..1.
    static constexpr Color Lerp(Color p, Color q, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
                p.a + (q.a - p.a) * t};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

/// @brief An RGBA colour of bytes.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    constexpr bool operator==(const Color32&) const = default;

    /// @brief Rounds and clamps a float colour to bytes.
    static Color32 From(Color c) {
        auto byte = [](float v) {
            // Clamped first (NaN as 0), so the rounded value always fits a byte.
            v = !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v);
            // Rounded half away from zero, as lround, without its call: the fraction of a
            // value in 0..255 is exact in float.
            const float x = v * 255.0f;
            const auto whole = static_cast<int>(x);
            return static_cast<std::uint8_t>(whole +
                                             (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
        };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    constexpr Color ToColor() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
};

/// @brief An axis-aligned rectangle: corner (x, y) and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    /// @brief True when the point lies inside; the lower edges count as inside, the upper not.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    /// @brief True when the two rectangles share an area.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
};

/// @brief A half line: an origin and a direction (not necessarily of unit length).
struct Ray {
    Vector3 origin;
    Vector3 direction;

    /// @brief The point `distance` along the normalized direction.
    Vector3 GetPoint(float distance) const { return origin + direction.Normalized() * distance; }
};

}  // namespace vantrel::engine
