/*
 * Derives a bend from how fast the drawn body turns, adds a swing that follows the distance
 * covered, and eases the joints towards the sum. Each late frame compares the present pose with
 * last_, which OnEnabled resets so that movement while disabled is not counted.
 */
#include "engine/animation/spine_sway.h"

#include "engine/content/field_table.h"
#include "engine/core/clock.h"

namespace engine {
namespace {

constexpr float kLookAhead = 0.08f;  // seconds: a joint bends by as much as the body turns in this time
constexpr float kLag = 0.1f;         // seconds

}  // namespace

void SpineSway::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("front", front_);
    table.Field("rear", rear_);
    table.Field("maxBend", maxBend_);
    table.Field("swing", swing_);
    table.Field("stride", stride_);
}

void SpineSway::OnEnabled() {
    last_ = Object().DrawnPose();
    bend_ = 0;
}

void SpineSway::OnLateFrame() {
    if (FrameTime() <= 0) return;
    const Pose now = Object().DrawnPose();
    const Vec3 heading = Inverse(last_.rotation) * (now.rotation * kForward);
    // A turn of 3 degrees within 1/60 s is 180 degrees per second, which asks for 14.4 degrees of
    // bend.
    const float turnRate = Degrees(std::atan2(heading.x, heading.z)) / FrameTime();
    const float moved = Distance(now.position, last_.position);
    last_ = now;

    if (stride_ > 0) strides_ = std::fmod(strides_ + moved / stride_, 1.0f);
    // Below 1 metre per second the swing shrinks with the speed, so a standing body does not sway.
    const float swing = Clamp01(moved / FrameTime()) * swing_ * std::sin(2 * kPi * strides_);
    const float wanted = std::clamp(turnRate * kLookAhead + swing, -std::abs(maxBend_), std::abs(maxBend_));
    // The exponential makes the lag independent of the frame rate: after 0.1 s about 37% of the
    // gap is left.
    bend_ = Lerp(wanted, bend_, std::exp(-FrameTime() / kLag));
    Bend(bend_);
}

void SpineSway::Bend(float degrees) {
    const Quat turn = Quat::AroundAxis(kUp, degrees);
    for (const Ref<SceneObject>& joint : front_) joint->SetLocalRotation(turn);
    for (const Ref<SceneObject>& joint : rear_) joint->SetLocalRotation(Inverse(turn));
}

}  // namespace engine
