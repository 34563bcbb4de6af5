#include "game/player/modules/bike_controller.h"

#include "engine/animation/tween.h"
#include "engine/content/field_table.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/foundation/layers.h"
#include "game/foundation/vector_extensions.h"
#include "game/foundation/vibration_controller.h"
#include "game/player/animator_parameters.h"
#include "game/player/jump_controller.h"
#include "game/player/modules/ride_helpers.h"
#include "game/player/screen_space_wind_vfx.h"

namespace game {
namespace {

using Vector3Extensions::With;

constexpr float kStartPush = 100;   // newtons along +x, for one step, as the runner grabs the bike
constexpr float kGrabTime = 0.25f;  // seconds: the bike's way to the runner's side, and onto its place below

// Getting on, and settling into the saddle.
constexpr float kMountTime = 0.4f;   // seconds
constexpr float kSettleTime = 1;     // seconds
constexpr float kSettleRate = 4;     // per second: an ordinary ride's bike closes this share of the way down
constexpr float kTurnRate = 10;      // per second: bike and model turn this share of the way to the ground
constexpr float kFarRay = 5;         // metres: the ground ray while getting on
constexpr float kNearRay = 1.5f;     // metres: and while riding
constexpr float kDropDelay = 0.25f;  // seconds of riding before a tap may get off

// Getting off.
constexpr Vec3 kBikeDrift{0, 0, 10};      // metres per second, away from the camera
constexpr Vec3 kBikeSpin{500, 500, 500};  // radians per second; the simulation caps it at 7
constexpr float kLookTime = 0.1f;         // seconds for which the runner keeps facing +x
constexpr float kRollDelay = 0.1f;        // seconds, before a landing is asked to roll

constexpr ParameterId kBike{"Bike"};
constexpr ParameterId kIsCycling{"IsCycling"};
constexpr ParameterId kIsLoopingCycling{"IsLoopingCycling"};

void TurnTowards(SceneObject& object, Quat rotation, float share) {
    object.SetRotation(Slerp(object.Rotation(), rotation, share));
}

}  // namespace

void BikeController::OnStart() {
    ModuleController::OnStart();
    jumpController = Sibling<JumpController>();
    blockMovement = false;
    blockJump = true;
}

// The droppable flag is not needed: the ride itself says when a tap may get off.
void BikeController::OnBikeStarted(Ref<SceneObject> newBike, Vec3 movePoint, bool isHorizontal, bool,
                                   std::optional<Vec3> newDroppablePoint) {
    const Ref<Animator> animator = player->Animator();
    animator->SetFloat(parameter::kSpeed, 1);
    animator->SetTrigger(kBike);
    animator->SetBool(kIsCycling, false);
    VibrationController::Vibrate(VibrationType::ImpactLight);
    rigidbody->AddForce(kRight * kStartPush);
    droppablePoint = newDroppablePoint;
    routine = StartRoutine(CyclingRoutine(newBike, movePoint, isHorizontal));
}

// Waits are for the end of the next physics step.
Routine BikeController::CyclingRoutine(Ref<SceneObject> newBike, Vec3 movePoint, bool isHorizontal) {
    HandOver(newBike);
    while (Object().Position().x < movePoint.x) co_await NextStep();
    co_await Mount(isHorizontal);
    co_await Settle(isHorizontal);
    co_await Ride(isHorizontal);
}

void BikeController::HandOver(Ref<SceneObject> newBike) {
    bike = newBike;
    Activate();
    RideHelpers::CarryProp(*bike, Object());
    ScreenSpaceWindVFX::Instance->Activate();
    TweenLocalPosition(*bike, RunOffset, kGrabTime);
}

// The runner hops on while the bike swings under it, upright on the ground below.
Routine BikeController::Mount(bool isHorizontal) {
    const Ref<Animator> animator = player->Animator();
    animator->SetBool(kIsLoopingCycling, isHorizontal);
    animator->SetBool(kIsCycling, true);
    Log("1");
    TweenLocalPosition(*bike, JumpOffset, kGrabTime);
    float timer = kMountTime;
    do {
        timer -= StepTime();
        if (const auto ground = GroundBelow(kFarRay))
            TurnTowards(*bike, ground->rotation, FrameTime() * kTurnRate);
        co_await NextStep();
    } while (timer > 0);
}

// An ordinary ride's bike comes down onto the ground; a looping ride's takes its place on the runner.
Routine BikeController::Settle(bool isHorizontal) {
    float timer = kSettleTime;
    Log("2");
    if (isHorizontal) TweenLocalPosition(*bike, offset, kGrabTime);
    while (timer > 0) {
        timer -= StepTime();
        if (const auto ground = GroundBelow(kFarRay)) {
            if (!isHorizontal) {
                bike->SetPosition(Lerp(bike->Position(), ground->point, Clamp01(FrameTime() * kSettleRate)));
            }
            TurnTowards(*bike, ground->rotation, FrameTime() * kTurnRate);
        }
        co_await NextStep();
    }
}

// The runner's own drive moves it on; the ride keeps bike and model on the ground, and the top speed at its
// base, so that no boost builds up.
Routine BikeController::Ride(bool isHorizontal) {
    Log("3");
    float timer = kDropDelay;
    while (true) {
        if (!activated) {
            Model().SetLocalRotation({});
            co_return;
        }
        if (const auto ground = GroundBelow(kNearRay)) {
            if (!isHorizontal) {
                bike->SetPosition(ground->point + offset);
                TurnTowards(*bike, ground->rotation, StepTime() * kTurnRate);
            }
            TurnTowards(Model(), ground->rotation, StepTime() * kTurnRate);
        }
        if (player->IsDead) OnBikeEnded(true);
        if (timer < 0) {
            isDroppable = true;
        } else {
            timer -= StepTime();
        }
        player->ResetAcceleration();
        co_await NextStep();
    }
}

std::optional<BikeController::Ground> BikeController::GroundBelow(float rayLength) const {
    const auto hit = Use<Physics>().CastRay(Object().Position() + kUp, kDown, rayLength, kGroundMask);
    if (!hit) return std::nullopt;
    return Ground{hit->point, Quat::Between(Object().Up(), hit->normal) * Object().Rotation()};
}

SceneObject& BikeController::Model() const {
    return player->Animator()->Object();
}

void BikeController::OnInput() {
    if (!isDroppable) return;
    if (droppablePoint && Object().Position().x <= droppablePoint->x) return;
    OnBikeEnded(false);
}

void BikeController::OnBikeEnded(bool isDead) {
    if (!activated) return;
    Deactivate(true);
    isDroppable = false;
    VibrationController::Vibrate(VibrationType::ImpactLight);
    Model().SetLocalRotation({});

    // The bike tumbles away behind the runner, and never touches it again.
    RideHelpers::ThrowProp(*bike, *rigidbody, *Sibling<Collider>(), kBikeDrift, kBikeSpin);
    Log("BikeEnd");
    routine.Stop();
    ScreenSpaceWindVFX::Instance->Deactivate();

    if (isDead) return;
    JumpOff();
}

void BikeController::JumpOff() {
    player->Animator()->SetBool(kIsCycling, false);
    if (absoluteVerticalJumpVelocity && rigidbody->Velocity().y < 0) {
        rigidbody->SetVelocity(With(rigidbody->Velocity(), {.y = 0}));
    }
    jumpController->Jump(true, jumpForce);

    RideHelpers::FacePlusX(Object());
    player->lookTimer = kLookTime;
    player->MovementCommand = {player->Speed(), 0, 0};
    Model().SetLocalRotation({});
    StartRoutine(RollOnLandingRoutine());
}

// The jump off lands with a roll.
Routine BikeController::RollOnLandingRoutine() {
    co_await Seconds(kRollDelay);
    player->Animator()->SetBool(parameter::kWallJumped, true);
}

void BikeController::OnRevive() {
    ModuleController::OnRevive();
    isDroppable = false;
    // A tween still under way would pull the bike off wherever its trigger puts it back.
    if (bike) KillTweensOf(*bike);
}

void BikeController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.Field("offset", offset);
    table.Field("RunOffset", RunOffset);
    table.Field("JumpOffset", JumpOffset);
    table.Field("jumpForce", jumpForce);
    table.Field("absoluteVerticalJumpVelocity", absoluteVerticalJumpVelocity);
    table.State("bike", bike);
    table.State("isDroppable", isDroppable);
}

}  // namespace game
