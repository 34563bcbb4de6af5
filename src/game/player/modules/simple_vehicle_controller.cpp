#include "game/player/modules/simple_vehicle_controller.h"

#include <cmath>

#include "engine/content/field_table.h"
#include "engine/machine/state_machine.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "game/foundation/camera_manager.h"
#include "game/player/jump_controller.h"
#include "game/player/modules/ride_helpers.h"
#include "game/player/ragdoll_controller.h"

namespace game {
namespace {

// Getting in.
constexpr float kSeatedDistance = 0.1f;  // metres from the seat
constexpr float kMountRate = 15;  // per second: each step covers the step time times this of the way left

// Leaping off.
constexpr float kDepthSpeed = 0.25f;  // of the drift back to the ride's depth
constexpr float kIdleShare = 0.5f;    // of the top speed, at which the empty vehicle rolls on

// The explosion, seen from outside.
constexpr float kSlowMotionScale = 0.5f;
constexpr float kSlowMotionStepTime = 0.01f;  // seconds
constexpr float kSlowMotionTime = 1;          // seconds of real time

constexpr ParameterId kVehicle{"Vehicle"};
constexpr const char* kTapTutorial = "TapTutorial";

const float kSqrt2 = std::sqrt(2.0f);

}  // namespace

VehicleMetaData::VehicleMetaData(float acceleration, float maxSpeed, Ref<RigidBody> rigidbody,
                                 Ref<ParticleSystem> particle, Ref<SceneObject> sitPoint, Vec3 expolodePoint,
                                 Vec3 minJumpPosition)
    : Acceleration(acceleration),
      MaxSpeed(maxSpeed),
      Rigidbody(rigidbody),
      Particle(particle),
      SitPoint(sitPoint),
      ExpolodePoint(expolodePoint),
      MinJumpPosition(minJumpPosition) {
    if (!Rigidbody) throw ArgumentNullError("rigidbody");
    if (!Particle) throw ArgumentNullError("particle");
    if (!SitPoint) throw ArgumentNullError("sitPoint");
}

void SimpleVehicleController::OnVehicle(VehicleMetaData vehicleMetaData) {
    initialDepth = Object().Position().z;
    vehicleMeta = std::move(vehicleMetaData);
    timeSlowed = false;
    carRoutine.Stop();
    carRoutine = StartRoutine(DriveRoutine());
}

// Waits are for the next physics step unless they say otherwise.
Routine SimpleVehicleController::DriveRoutine() {
    Activate();
    RideHelpers::HoldBody(*rigidbody);
    player->Animator()->SetTrigger(kVehicle);
    co_await SitDown();
    // A ride that begins before play holds the runner in its seat until then.
    co_await Until([this] { return player->GameStarted; });

    // A death from elsewhere leaves the vehicle where it stopped, and the module active until the revive.
    while (!player->IsDead) {
        if (currentSpeed < vehicleMeta->MaxSpeed) currentSpeed += vehicleMeta->Acceleration * StepTime();
        DriveVehicle(currentSpeed);
        Object().SetPosition(vehicleMeta->SitPoint->Position());
        if (Object().Position().x > vehicleMeta->MinJumpPosition.x && !timeSlowed) {
            timeSlowed = true;
            LevelManager->SendEvent(kTapTutorial);
        }
        if (vehicleMeta->Rigidbody->Position().x > vehicleMeta->ExpolodePoint.x) {
            CarExplosition();
            co_return;
        }
        co_await NextStep();
    }
}

// The runner is drawn onto the seat while the vehicle waits; once it is there the vehicle is let go to the
// simulation, and the camera draws back to show the road ahead.
Routine SimpleVehicleController::SitDown() {
    while (Distance(Object().Position(), vehicleMeta->SitPoint->Position()) > kSeatedDistance) {
        RideHelpers::PullTowards(*rigidbody, vehicleMeta->SitPoint->Position(), StepTime() * kMountRate);
        co_await NextStep();
    }
    CameraManager::Instance->ActivateCamera(CameraType::Far);
    vehicleMeta->Rigidbody->SetKinematic(false);
    Object().SetPosition(vehicleMeta->SitPoint->Position());
    currentSpeed = 0;
}

void SimpleVehicleController::DriveVehicle(float speed) {
    RigidBody& vehicle = *vehicleMeta->Rigidbody;
    vehicle.MoveTo(vehicle.Position() + kRight * (speed * StepTime()));
}

// The same position decides whether the tap counts as did the level's cue, so the two agree.
void SimpleVehicleController::OnInput() {
    if (player->IsDead) return;
    if (Object().Position().x <= vehicleMeta->MinJumpPosition.x) return;
    idleMoveRoutine.Stop();
    idleMoveRoutine = StartRoutine(IdleMoveRoutine());
    carRoutine.Stop();
    JumpFromVehicle();
}

// Up and forward with a share of the vehicle's speed, back to the depth where the ride began.
void SimpleVehicleController::JumpFromVehicle() {
    IgnoreVehicle();
    Deactivate(true);
    RideHelpers::FreeBody(*rigidbody);
    rigidbody->SetVelocity(jumpVelocityMultiplier * (currentSpeed / kSqrt2));
    CameraManager::Instance->ActivateCamera(CameraType::Normal);
    player->ChangeDepth(initialDepth, kDepthSpeed);
    Sibling<JumpController>()->AirJump(true, 0);
}

// Unlike the ride, it stops at the explode point itself.
Routine SimpleVehicleController::IdleMoveRoutine() {
    while (vehicleMeta->Rigidbody->Position().x < vehicleMeta->ExpolodePoint.x) {
        DriveVehicle(vehicleMeta->MaxSpeed * kIdleShare);
        co_await NextStep();
    }
    CarExplosition();
}

void SimpleVehicleController::CarExplosition() {
    vehicleMeta->Rigidbody->SetVelocity(kRight * vehicleMeta->MaxSpeed);
    if (activated) {
        // Still aboard: thrown up and forward at 45 degrees, whatever the ragdoll would have done.
        IgnoreVehicle();
        Deactivate(true);
        player->OnDead();
        const Vec3 force = Vec3{1, 1, 0} * (vehicleMeta->MaxSpeed / kSqrt2);
        Log("Force : ", force);
        for (const Ref<RigidBody>& bone : Sibling<RagdollController>()->Rigidbodies())
            bone->SetVelocity(force);
    } else {
        StartRoutine(SlowMotionRoutine());
    }
    vehicleMeta->Particle->Play();
}

// Whatever set another pace meanwhile is left alone.
Routine SimpleVehicleController::SlowMotionRoutine() {
    Time().SetScale(kSlowMotionScale);
    Time().SetStepTime(kSlowMotionStepTime);
    co_await RealSeconds(kSlowMotionTime);
    if (Time().Scale() != kSlowMotionScale) co_return;
    Time().SetScale(1);
    Time().SetStepTime(kNormalStepTime);
}

void SimpleVehicleController::IgnoreVehicle() {
    Collider& own = *Sibling<Collider>();
    for (const Ref<Collider>& collider : vehicleMeta->Rigidbody->Object().GetAllBelow<Collider>()) {
        Use<Physics>().IgnorePair(own, *collider);
    }
}

void SimpleVehicleController::OnRevive() {
    ModuleController::OnRevive();
    carRoutine.Stop();
    idleMoveRoutine.Stop();
}

void SimpleVehicleController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.Field("LevelManager", LevelManager);
    table.Field("jumpVelocityMultiplier", jumpVelocityMultiplier);
    table.State("initialDepth", initialDepth);
    table.State("currentSpeed", currentSpeed);
    table.State("timeSlowed", timeSlowed);
}

}  // namespace game
