/*
 * Works out vectors from their arguments without keeping state; only ToWorldPos depends on the
 * scene, through the main camera.
 */
#include "game/foundation/vector_extensions.h"

#include "engine/camera/camera.h"

namespace game {

Vec3 Vector3Extensions::WithRandom(Vec3 original, float minValue, float maxValue, AxisFlags flags) {
    const auto factor = [&](std::optional<bool> flag) {
        // Each flagged axis draws its own number, so the direction may change too. An axis without
        // a flag gets 1 and stays as it is.
        return flags.xyz.has_value() || flag.has_value() ? Random().Float(minValue, maxValue) : 1.0f;
    };
    return Scaled(original, {factor(flags.x), factor(flags.y), factor(flags.z)});
}

Vec3 Vector3Extensions::TowardsTarget(Vec3 v3, Vec3 target, float maxDistance) {
    // From (0, 0, 0) towards (3, 0, 0) with a distance of 5 this gives (5, 0, 0).
    return v3 + Normalized(target - v3) * maxDistance;
}

float Vector3Extensions::GetMinOrMaxValue(ValueType GetValueType, Vec3 Value) {
    // The braces choose the overload of minmax that returns values; the one for two arguments
    // returns references.
    const auto [min, max] = std::minmax({Value.x, Value.y, Value.z});
    return GetValueType == ValueType::Min ? min : max;
}

Vec3 Vector3Extensions::GetClamped(Vec3 original, SomeAxes limits) {
    const auto clamped = [](float value, std::optional<float> limit) {
        // A limit of 2 turns 5 into 2 and -5 into -2. Limits must not be negative.
        return limit ? std::max(-*limit, std::min(value, *limit)) : value;
    };
    return {clamped(original.x, limits.x), clamped(original.y, limits.y), clamped(original.z, limits.z)};
}

Vec3 Vector3Extensions::NearestPointOnLine(Vec3 linePnt, Vec3 lineDir, Vec3 pnt) {
    const Vec3 direction = Normalized(lineDir);
    // The line has no ends. For a line through the origin along (2, 0, 0), the point (3, 4, 0)
    // gives (3, 0, 0); without normalizing, the length of `lineDir` would distort this.
    return linePnt + direction * Dot(pnt - linePnt, direction);
}

Vec3 Vector2Extensions::ToWorldPos(Vec2 v2) {
    return Camera::Main()->ScreenToWorld(ToVector3(v2, 0));
}

Vec2 Vector2Extensions::TowardsTarget(Vec2 v2, Vec2 target, float maxDistance) {
    return v2 + Normalized(target - v2) * maxDistance;
}

}  // namespace game
