// Vectors, rotations and colours. Space is left-handed: +y is up, an object's forward is its local +z and
// its right is +x. Angles are degrees, and interpolation fractions are clamped to 0..1.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
constexpr float Lerp(float from, float to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

// Moves by at most `maxChange` and never past `to`.
float MoveTowards(float from, float to, float maxChange);
// Halves go to the even neighbour.
int RoundToInt(float value);

struct Vec2 {
    float x = 0, y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend constexpr bool operator==(Vec3, Vec3) = default;
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }
    friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    constexpr Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
};

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kOne{1, 1, 1};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The product, component by component.
constexpr Vec3 Scaled(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr float LengthSquared(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

// Unit length, or zero for a vector no longer than 1e-5.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
// 0..180; 0 when either vector has next to no length.
float AngleBetween(Vec3 a, Vec3 b);

// A rotation. `a * b` applies b first.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    // Turns about z, then x, then y. (0, 90, 0) faces +x.
    static Quat FromEuler(Vec3 degrees);
    static Quat AroundAxis(Vec3 axis, float degrees);
    // Points the local +z along `forward`, with the local +y as near to `up` as it gets.
    static Quat Facing(Vec3 forward, Vec3 up = kUp);
    // The shortest turn that takes the direction `from` onto `to`.
    static Quat Between(Vec3 from, Vec3 to);

    friend constexpr bool operator==(Quat, Quat) = default;
};

Quat operator*(Quat a, Quat b);
Vec3 operator*(Quat rotation, Vec3 v);
constexpr Quat Inverse(Quat q) {
    return {-q.x, -q.y, -q.z, q.w};
}
Quat Normalized(Quat q);
// Each angle in 0..360.
Vec3 ToEuler(Quat q);
// The cheap blend: linear, then normalised.
Quat Lerp(Quat from, Quat to, float fraction);
// The blend at constant angular speed.
Quat Slerp(Quat from, Quat to, float fraction);
float AngleBetween(Quat a, Quat b);

// Where something stands: scaled, then turned, then moved. Poses combine without shear.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = kOne;

    Vec3 ToWorld(Vec3 localPoint) const { return position + rotation * Scaled(scale, localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    Pose ToWorld(const Pose& local) const;
    Pose ToLocal(const Pose& world) const;
};

// A box along the world's axes.
struct Bounds {
    Vec3 min, max;

    constexpr Vec3 Center() const { return (min + max) / 2; }
    constexpr Vec3 Size() const { return max - min; }
    constexpr bool Contains(Vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

// Channels in 0..1, as seen on screen (not linear light).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color Lerp(Color from, Color to, float fraction) {
    return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
            Lerp(from.a, to.a, fraction)};
}

}  // namespace engine
