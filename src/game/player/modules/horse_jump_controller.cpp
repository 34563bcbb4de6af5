#include "game/player/modules/horse_jump_controller.h"

#include "engine/animation/tween.h"
#include "engine/content/field_table.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/vibration_controller.h"
#include "game/player/jump_controller.h"
#include "game/player/modules/ride_helpers.h"

namespace game {
namespace {

// Mounting.
constexpr float kSeatedDistance = 0.1f;  // metres from the seat
constexpr float kMountRate = 15;  // per second: each step covers the step time times this of the way left
constexpr Vec3 kUnderRider{-0.2f, 0, 0};  // the joint's local position under the rider
constexpr float kPushRate = 1;            // per second, as kMountRate

// Rocking while seated.
constexpr float kRockSpeed = 10;     // degrees per second
constexpr float kRockAngle = 3;      // degrees either way
constexpr float kRockSlide = 0.01f;  // metres that the joint slides along its parent's x per degree

// Leaning back and letting go.
constexpr float kLeanBackAngle = -50;   // degrees
constexpr float kLeanBackSlide = 0.5f;  // metres per second along the joint's parent's x
constexpr float kLaunchPower = 1.25f;   // of the air jump
constexpr Vec3 kUpright{5, 0, 0};       // the joint's local turn after the launch, degrees
constexpr float kSpringBack = 0.15f;    // seconds

constexpr ParameterId kHorse{"Horse"};

}  // namespace

void HorseJumpController::OnHorse(Ref<SceneObject> newJoint, Ref<SceneObject> newSitPoint) {
    Activate();
    joint = newJoint;
    sitPoint = newSitPoint;
    routine.Stop();
    routine = StartRoutine(SeatRoutine());
    VibrationController::Vibrate(VibrationType::ImpactLight);
}

Routine HorseJumpController::SeatRoutine() {
    RideHelpers::HoldBody(*rigidbody);
    player->Animator()->SetTrigger(kHorse);
    co_await ApproachSeat();
    moved = true;
    co_await RockGently();
}

// The runner hops onto the seat, and the horse gives way on its spring.
Routine HorseJumpController::ApproachSeat() {
    while (Distance(Object().Position(), sitPoint->Position()) > kSeatedDistance) {
        Object().SetPosition(Lerp(Object().Position(), sitPoint->Position(), StepTime() * kMountRate));
        joint->SetLocalPosition(Lerp(joint->LocalPosition(), kUnderRider, StepTime() * kPushRate));
        co_await NextStep();
    }
    joint->SetLocalPosition(kUnderRider);
    Object().SetPosition(sitPoint->Position());
}

// Until the tap, a few degrees either way, sliding the joint by as much.
Routine HorseJumpController::RockGently() {
    float angle = 0;
    float rockSpeed = kRockSpeed;
    while (true) {
        const float turn = rockSpeed * StepTime();
        joint->Turn({0, turn, 0});
        joint->SetLocalPosition(joint->LocalPosition() + Vec3{turn * kRockSlide, 0, 0});
        angle += turn;
        SitOnSeat();
        co_await NextStep();
        if (angle > kRockAngle) {
            rockSpeed = -kRockSpeed;
        } else if (angle < -kRockAngle) {
            rockSpeed = kRockSpeed;
        }
    }
}

void HorseJumpController::OnInput() {
    if (!moved) return;
    moved = false;
    routine.Stop();
    routine = StartRoutine(JumpRoutine());
}

Routine HorseJumpController::JumpRoutine() {
    float angle = 0;
    float currentSpeed = speed;
    joint->SetLocalRotation({});
    if (AudioManager::Instance) AudioManager::Instance->PlayClip("HorseToyLayBack");

    while (angle > kLeanBackAngle) {
        currentSpeed += acceleration * StepTime();
        const float turn = currentSpeed * StepTime();
        angle += turn;
        joint->Turn({0, turn, 0});
        SitOnSeat();
        joint->SetLocalPosition(joint->LocalPosition() + Vec3{StepTime() * kLeanBackSlide, 0, 0});
        co_await NextStep();
    }
    Launch();
}

void HorseJumpController::SitOnSeat() {
    Object().Place(sitPoint->Position(), sitPoint->Rotation());
}

void HorseJumpController::Launch() {
    VibrationController::Vibrate(VibrationType::ImpactLight);
    Object().LookAt(Object().Position() + kRight);
    RideHelpers::FreeBody(*rigidbody);
    rigidbody->SetVelocity({jumpSpeed, 0, 0});
    Deactivate(true);
    Sibling<JumpController>()->AirJump(true, kLaunchPower);
    TweenLocalRotation(*joint, Quat::FromEuler(kUpright), kSpringBack);
}

void HorseJumpController::OnRevive() {
    ModuleController::OnRevive();
    moved = false;
}

void HorseJumpController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.Field("speed", speed);
    table.Field("acceleration", acceleration);
    table.Field("jumpSpeed", jumpSpeed);
    table.State("moved", moved);
}

}  // namespace game
