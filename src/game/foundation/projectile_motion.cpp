/*
 * Works out ballistic flights by formula instead of stepping through them. The height follows y +
 * vy·t - g·t²/2 while the horizontal velocity stays constant, and the predictions solve this for a
 * time and then place the point. LaunchToPositionWithDegree also acts on a rigid body, and
 * DrawProjectileLine joins PredictDropPosition and HeightAt into the points of a line. The drop
 * and peak predictions divide by gravity, so it must not be zero.
 */
#include "game/foundation/projectile_motion.h"

#include "engine/content/field_table.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line.h"

namespace game {
namespace {

constexpr int kLineSegments = 10;            // so the drawn arc has 11 points
constexpr float kUnreachableElevation = 45;  // degrees

// Height after `t` seconds of flight.
float HeightAt(Vec3 initialPosition, Vec3 velocity, float gravity, float t) {
    return initialPosition.y + velocity.y * t - gravity * t * t / 2;
}

}  // namespace

void ProjectileMotion::OnWake() {
    if (!Instance) Instance = this;
}

Vec3 ProjectileMotion::LaunchToPositionWithDegree(SceneObject& objectToLaunch, float Degree, Vec3 launchPos,
                                                  Vec3 targetPos, float gravity) {
    const float theta = Radians(Degree);
    const Vec3 d = targetPos - launchPos;
    const float cosine = std::cos(theta);
    // Solves d.y = d.z·tan(theta) - g·d.z²/(2·v²·cos²(theta)) for v. At 45 degrees with gravity
    // 10, a target 10 along z and level with the start gives sqrt(1000 / 10) = 10.
    const float speed =
        std::sqrt(std::abs(gravity * d.z * d.z / (2 * cosine * cosine * (d.z * std::tan(theta) - d.y))));
    // Scaling the z speed by d.x / d.z covers both distances in the same time for a target towards
    // +z. So `speed` is measured in the plane of y and z alone.
    const Vec3 velocity{speed * cosine * d.x / d.z, speed * std::sin(theta), speed * cosine};
    objectToLaunch.Get<RigidBody>()->SetVelocity(velocity);
    return velocity;
}

Vec3 ProjectileMotion::PredictHitPosition(Vec3 initialPosition, Vec3 velocity, float gravity,
                                          Vec3 targetPos) {
    const float distance =
        std::abs(targetPos.x - initialPosition.x) + std::abs(targetPos.z - initialPosition.z);
    // Sums of absolute x and z parts stand in for true lengths. Their ratio is the flight time as
    // long as the throw heads for the target: (3 + 4) / (1.5 + 2) gives 2 seconds. The velocity
    // needs some horizontal part.
    const float t = distance / (std::abs(velocity.x) + std::abs(velocity.z));
    return {initialPosition.x + velocity.x * t, HeightAt(initialPosition, velocity, gravity, t), targetPos.z};
}

Vec3 ProjectileMotion::PredictDropPosition(Vec3 initialPosition, Vec3 velocity, float gravity) {
    // The root of vy·t - g·t²/2 = 0 that is not the start itself: 10 upwards under gravity 10
    // lasts 2 seconds.
    const float t = 2 * velocity.y / gravity;
    return {initialPosition.x + velocity.x * t, initialPosition.y, initialPosition.z + velocity.z * t};
}

Vec3 ProjectileMotion::PredictDropPosition(Vec3 initialPosition, Vec3 velocity, float gravity,
                                           float yPosition) {
    // The later root of y + vy·t - g·t²/2 = yPosition.
    const float drop = initialPosition.y - yPosition;
    // From height 15 down to 0, with 10 upwards and gravity 10, this is (10 + sqrt(100 + 300)) /
    // 10 = 3 seconds. A yPosition above the peak has no real root.
    const float t = (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * gravity * drop)) / gravity;
    return {initialPosition.x + velocity.x * t, yPosition, initialPosition.z + velocity.z * t};
}

float ProjectileMotion::PredictMaxHeight(Vec3 initialPosition, Vec3 velocity, float gravity) {
    // For a throw that starts upwards, this is the height where the vertical speed has fallen to
    // zero: 10 under gravity 10 adds 5.
    return initialPosition.y + velocity.y * velocity.y / (2 * gravity);
}

float ProjectileMotion::CalcAngleOfElevation(Vec3 from, Vec3 to, float v, float g) {
    const float distance = std::abs(to.z - from.z), rise = to.y - from.y;
    const float v2 = v * v;
    // Belongs to the quadratic in the tangent of the elevation; below zero, no angle reaches the
    // point.
    const float discriminant = v2 * v2 - g * (g * distance * distance + 2 * rise * v2);
    if (discriminant < 0) return kUnreachableElevation;
    // Subtracting the root picks the flatter throw. With v = 10, g = 10 and a level distance of 10
    // the discriminant is 0, both throws coincide, and the result is atan2(100, 100), 45 degrees.
    return Degrees(std::atan2(v2 - std::sqrt(discriminant), g * distance));
}

void ProjectileMotion::DrawProjectileLine(Vec3 initialPosition, Vec3 velocity, float gravity) {
    const Vec3 drop = PredictDropPosition(initialPosition, velocity, gravity);
    const float flightTime = 2 * velocity.y / gravity;
    // The list starts out with 10 points, one fewer than the loop below writes.
    linePositions.resize(kLineSegments + 1);
    for (int i = 0; i <= kLineSegments; ++i) {
        const float share = static_cast<float>(i) / kLineSegments;
        // Horizontal motion is even, so a straight blend is exact for x and z. Only the height
        // needs the flight time, taken at the same share.
        const Vec3 below = Lerp(initialPosition, drop, share);
        linePositions[i] = {below.x, HeightAt(initialPosition, velocity, gravity, share * flightTime),
                            below.z};
    }
    lineRenderer->Get<Line>()->points = linePositions;
}

void ProjectileMotion::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("lineRenderer", lineRenderer);
}

}  // namespace game
