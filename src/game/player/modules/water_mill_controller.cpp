#include "game/player/modules/water_mill_controller.h"

#include <limits>

#include "engine/content/field_table.h"
#include "game/foundation/vector_extensions.h"
#include "game/foundation/vibration_controller.h"
#include "game/player/jump_controller.h"
#include "game/player/modules/ride_helpers.h"

namespace game {
namespace {

using Vector3Extensions::With;

// The share of its way to the hold point that the paw covers in a step starts here, and grows by each step's
// time: the paw is on the point within about 0.9 seconds.
constexpr float kFirstBlend = 0.1f;
constexpr float kSpeedPerLaunch = -100;  // degrees per second of the wheel that launch at jumpForce
constexpr float kForwardRescue = 0.2f;   // along +x, for a launch that would go down and back
constexpr float kLongJumpDelay = 0.1f;   // seconds from the launch to the roll that lands it
constexpr float kMostTimeInAir = 1;      // seconds after a launch for which the module stays active

constexpr ParameterId kWaterMill{"WaterMill"};
constexpr ParameterId kWallJumped{"WallJumped"};

}  // namespace

void WaterMillController::OnStart() {
    ModuleController::OnStart();
    jumpController = Sibling<JumpController>();
}

void WaterMillController::OnWaterMill(Ref<SceneObject> grill, float newTurnSpeed,
                                      std::vector<Ref<SceneObject>> catchPoints) {
    center = grill->Position();
    turnSpeed = newTurnSpeed;
    VibrationController::Vibrate(VibrationType::ImpactLight);
    Activate();
    exiting = false;
    rideRoutine.Stop();
    rideRoutine = StartRoutine(RideRoutine(grill, std::move(catchPoints)));
}

// Waits are for the next physics step. A death ends the ride with the body free and at rest, and leaves the
// module active until the revive.
Routine WaterMillController::RideRoutine(Ref<SceneObject> grill, std::vector<Ref<SceneObject>> catchPoints) {
    const Ref<SceneObject> holdPoint = TakeHold(grill, catchPoints);
    float blend = kFirstBlend;
    while (true) {
        if (player->IsDead) {
            rigidbody->SetKinematic(false);
            rigidbody->SetVelocity({});
            co_return;
        }
        blend = Clamp01(blend + StepTime());
        HoldOn(*holdPoint, blend);
        co_await NextStep();
    }
}

// Answers the hold point: a new object on the catch point nearest to the paw, at the paw's depth, which turns
// with the wheel.
Ref<SceneObject> WaterMillController::TakeHold(Ref<SceneObject> grill,
                                               const std::vector<Ref<SceneObject>>& catchPoints) {
    handTransform = player->Animator()->Bone(HumanoidBone::RightHand);
    const Vec3 hand = handTransform->Position();
    Ref<SceneObject> nearest = grill;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<SceneObject>& point : catchPoints) {
        const float distance = LengthSquared(point->Position() - hand);
        if (distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }

    SceneObject& holdPoint = SceneObject::Create("HoldPoint");
    holdPoint.SetParent(nearest);
    holdPoint.SetLocalPosition({});
    holdPoint.SetPosition(With(holdPoint.Position(), {.z = hand.z}));

    player->Animator()->SetTrigger(kWaterMill);
    StraightenModel();
    RideHelpers::HoldBody(*rigidbody);
    return holdPoint;
}

// One step closer: the paw covers `blend` of its way to the hold point, across the wheel and never in depth.
void WaterMillController::HoldOn(const SceneObject& holdPoint, float blend) {
    const Vec3 offset = With(holdPoint.Position() - handTransform->Position(), {.z = 0});
    Object().SetPosition(Object().Position() + offset * blend);
    RideHelpers::FacePlusX(Object());
}

// A tap made while the runner is not in the air ends the exit at once, before the launch has begun.
void WaterMillController::OnInput() {
    if (!activated || exiting) return;
    exiting = true;
    exitRoutine.Stop();
    exitRoutine = StartRoutine(ExitRoutine());
    EndWaterMill();
}

void WaterMillController::EndWaterMill() {
    rideRoutine.Stop();
    VibrationController::Vibrate(VibrationType::ImpactLight);
    Log(Object().Forward(), " center : ", center);

    player->ResetMovementCommand();
    RideHelpers::FacePlusX(Object());
    StraightenModel();
    RideHelpers::FreeBody(*rigidbody);

    // The tangent of the paw's circle along which a wheel of positive speed would carry it.
    const Vec3 r = Normalized(With(handTransform->Position() - center, {.z = 0}));
    Vec3 dir{r.y, -r.x, 0};
    if (absoluteJumpDirection && dir.y < 0) {
        dir.y = 0;
        if (dir.x < 0) dir.x = kForwardRescue;
    }
    jumpController->OnWaterMillEnded(dir, jumpForce * (turnSpeed / kSpeedPerLaunch));
    StartRoutine(EndRoutine());
}

// The module is handed back once the runner lands, is no longer exiting, or has been a second in the air.
Routine WaterMillController::ExitRoutine() {
    float timer = kMostTimeInAir;
    do {
        timer -= FrameTime();
        if (!jumpController->isJumped() || !exiting) break;
        co_await NextFrame();
    } while (timer > 0);
    if (exiting) {
        exiting = false;
        Deactivate(true);
    }
}

Routine WaterMillController::EndRoutine() {
    co_await Seconds(kLongJumpDelay);
    player->Animator()->SetBool(kWallJumped, true);
}

void WaterMillController::StraightenModel() {
    player->Animator()->Object().SetLocalRotation({});
}

void WaterMillController::OnRevive() {
    ModuleController::OnRevive();
    exiting = false;
}

void WaterMillController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.Field("jumpForce", jumpForce);
    table.Field("absoluteJumpDirection", absoluteJumpDirection);
    table.State("exiting", exiting);
}

}  // namespace game
