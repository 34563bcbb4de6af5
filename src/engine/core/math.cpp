/*
 * Works out the vector, rotation and pose arithmetic that the header only declares. Quaternion
 * products and blends go through glm, with a conversion on the way in and out, while Euler angles
 * are computed directly in the engine's own turn order. Directions are normalised first, and one
 * too short to point anywhere yields zero or the identity rotation instead of NaN.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kShortestVector = 1e-5f;

glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}
glm::quat ToGlm(Quat q) {
    // glm's constructor takes w first, whereas Quat stores it last.
    return {q.w, q.x, q.y, q.z};
}
Vec3 FromGlm(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
Quat FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

// An axis scaled to nothing stays at nothing.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

float PositiveDegrees(float radians) {
    constexpr float kRoundingNoise = 1e-4f;  // keeps a zero angle from reading as 360
    const float degrees = Degrees(radians);
    // Only angles clearly below zero wrap round: -90 becomes 270, but -0.00005 becomes 0.
    return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float MoveTowards(float from, float to, float maxChange) {
    // Returning `to` itself once it is within reach prevents overshoot: from 0 to 10 by 3 gives 3,
    // 6, 9, 10.
    return std::abs(to - from) <= maxChange ? to : from + std::copysign(1.0f, to - from) * maxChange;
}

int RoundToInt(float value) {
    // lrint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::lrint(value));
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > kShortestVector ? v / length : Vec2{};
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortestVector ? v / length : Vec3{};
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = Length(v);
    // The test against 0 matters when `maxLength` is negative: a zero vector would otherwise
    // divide by zero.
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return Distance(from, to) <= maxDistance ? to : from + ClampLength(to - from, maxDistance);
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence
    // the clamp.
    return lengths < 1e-15f ? 0 : Degrees(std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)));
}

Quat Quat::FromEuler(Vec3 degrees) {
    // AroundAxis(kUp, y) * AroundAxis(kRight, x) * AroundAxis(kForward, z), multiplied out: animation turns a
    // great many of these each frame, and the terms that the axes make zero are left out.
    const auto half = [](float angle) {
        const float radians = Radians(angle) * 0.5f;
        return std::pair{std::cos(radians), std::sin(radians)};
    };
    const auto [cy, sy] = half(degrees.y);
    const auto [cx, sx] = half(degrees.x);
    const auto [cz, sz] = half(degrees.z);
    // These four are yaw times pitch; the next line multiplies roll in. For (0, 90, 0) the result
    // is y = w = 0.707 and x = z = 0.
    const float w = cy * cx, x = cy * sx, y = cx * sy, z = -(sy * sx);
    return {.x = x * cz + y * sz, .y = y * cz - x * sz, .z = w * sz + z * cz, .w = w * cz - z * sz};
}

Quat Quat::AroundAxis(Vec3 axis, float degrees) {
    axis = Normalized(axis);
    return axis == Vec3{} ? Quat{} : FromGlm(glm::angleAxis(Radians(degrees), ToGlm(axis)));
}

Quat Quat::Facing(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(Cross(up, forward));
    // With `forward` along `up`, or either of no length, there is no sideways direction to build
    // on, so the shortest turn from +z has to do.
    if (right == Vec3{}) return Between(kForward, forward);
    // The columns are where the local x, y and z axes end up. The up axis is recomputed so that
    // all three are perpendicular.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quat Quat::Between(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vec3{} || to == Vec3{}) return {};
    return FromGlm(glm::quat(ToGlm(from), ToGlm(to)));
}

Quat operator*(Quat a, Quat b) {
    return FromGlm(ToGlm(a) * ToGlm(b));
}

Vec3 operator*(Quat rotation, Vec3 v) {
    return FromGlm(ToGlm(rotation) * ToGlm(v));
}

Quat Normalized(Quat q) {
    return FromGlm(glm::normalize(ToGlm(q)));
}

Vec3 ToEuler(Quat q) {
    const Vec3 right = q * kRight, up = q * kUp, forward = q * kForward;
    const float level = std::hypot(forward.x, forward.z);
    // `level` is not negative, so pitch stays within 90 degrees of the horizon: looking straight
    // up reads as 270, straight down as 90.
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn; it is all given to yaw.
    if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
    // right.y and up.y are the sine and cosine of roll, both shrunk by the cosine of pitch, which
    // cancels out in atan2.
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)),
            PositiveDegrees(std::atan2(right.y, up.y))};
}

Quat Lerp(Quat from, Quat to, float fraction) {
    const glm::quat a = ToGlm(from), b = ToGlm(to);
    const float t = Clamp01(fraction);
    // q and -q are the same rotation, so `b` is negated when that makes the blend take the shorter
    // way.
    return FromGlm(glm::normalize(a * (1 - t) + (glm::dot(a, b) < 0 ? -b : b) * t));
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(fraction))));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // Dropping the sign of w measures the shorter way round: a turn of 270 degrees reads as 90.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Vec3 Pose::ToLocal(Vec3 worldPoint) const {
    // Undoes ToWorld in reverse order. With position x = 10, scale 2 and no rotation, world x = 14
    // becomes local 2. Inverse only flips signs, so `rotation` must have unit length.
    return Unscaled(Inverse(rotation) * (worldPoint - position), scale);
}

Pose Pose::ToWorld(const Pose& local) const {
    return {ToWorld(local.position), rotation * local.rotation, Scaled(scale, local.scale)};
}

Pose Pose::ToLocal(const Pose& world) const {
    return {ToLocal(world.position), Inverse(rotation) * world.rotation, Unscaled(world.scale, scale)};
}

}  // namespace engine
