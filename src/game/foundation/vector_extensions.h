// Small operations on vectors, above all changing some components and keeping the others.
#pragma once

#include <optional>

#include "game/prelude.h"

namespace game {

enum class ValueType { Min, Max };

// A value for some of the three axes: {.y = 5}.
struct SomeAxes {
    std::optional<float> x, y, z;
};

// A flag counts as soon as it is given, even as false.
struct AxisFlags {
    std::optional<bool> xyz, x, y, z;
};

namespace Vector3Extensions {

// With(velocity, {.y = 0})
constexpr Vec3 With(Vec3 original, SomeAxes values = {}) {
    return {values.x.value_or(original.x), values.y.value_or(original.y), values.z.value_or(original.z)};
}

// Multiplies each flagged component by a random factor of its own: WithRandom(push, 0.5f, 1, {.xyz = true}).
Vec3 WithRandom(Vec3 original, float minValue, float maxValue, AxisFlags flags);

constexpr Vec2 ToVector2(Vec3 v3) {
    return {v3.x, v3.y};
}
// Goes the whole distance, even past the target.
Vec3 TowardsTarget(Vec3 v3, Vec3 target, float maxDistance);
float GetMinOrMaxValue(ValueType GetValueType, Vec3 Value);
// Keeps each component that has a limit between minus that limit and the limit.
Vec3 GetClamped(Vec3 original, SomeAxes limits);
Vec3 NearestPointOnLine(Vec3 linePnt, Vec3 lineDir, Vec3 pnt);

}  // namespace Vector3Extensions

namespace Vector2Extensions {

constexpr Vec3 ToVector3(Vec2 v2, float z) {
    return {v2.x, v2.y, z};
}
// The world point that a screen point, in pixels, shows at a depth of 0: in the main camera's own plane.
Vec3 ToWorldPos(Vec2 v2);
Vec2 TowardsTarget(Vec2 v2, Vec2 target, float maxDistance);

}  // namespace Vector2Extensions

}  // namespace game
