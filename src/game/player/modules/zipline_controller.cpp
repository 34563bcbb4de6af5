#include "game/player/modules/zipline_controller.h"

#include "engine/content/field_table.h"
#include "engine/physics/collider.h"
#include "game/foundation/vibration_controller.h"
#include "game/player/collider_controller.h"
#include "game/player/jump_controller.h"
#include "game/player/modules/ride_helpers.h"

namespace game {
namespace {

constexpr float kLetGoDistance = 2;  // metres from the contact object to the end point
constexpr float kPullAlongX = 5;     // metres per second, gained each second on a line that runs along +x
constexpr float kKeptSpeed = 0.7f;   // of the slide's speed, at letting go

constexpr ParameterId kEnableZipline{"EnableZipline"};
constexpr ParameterId kUsingZipline{"UsingZipline"};

}  // namespace

void ZiplineController::OnStart() {
    ModuleController::OnStart();
    jumpController = Sibling<JumpController>();
}

void ZiplineController::OnZipline(Vec3 fromPoint, Vec3 endPoint) {
    if (player->IsDead) return;
    VibrationController::Vibrate(VibrationType::ImpactLight);
    StartRoutine(RideRoutine(Normalized(endPoint - fromPoint), endPoint));
}

// Waits are for the next physics step unless they say otherwise.
Routine ZiplineController::RideRoutine(Vec3 dir, Vec3 endPoint) {
    const Ref<ColliderController> router = Sibling<ColliderController>();
    co_await NextStep();
    co_await ReachForCable(router);

    float speed = HookOn();
    while (Distance(ziplineCollider->Position(), endPoint) > kLetGoDistance) {
        speed += dir.x * kPullAlongX * StepTime();
        Slide(dir * speed * StepTime());
        co_await NextStep();
    }
    LetGo(dir * speed * kKeptSpeed);
}

// With its own collider at rest, only the contact object can touch the cable; the router says when it has.
Routine ZiplineController::ReachForCable(Ref<ColliderController> router) {
    router->ZiplineColliding = false;
    ziplineCollider->SetActive(true);
    Sibling<Collider>()->SetEnabled(false);
    while (!router->ZiplineColliding) co_await NextFrame();
}

// The runner's speed so far, and its run speed on top.
float ZiplineController::HookOn() {
    VibrationController::Vibrate(VibrationType::ImpactLight);
    const float speed = Length(rigidbody->Velocity()) + player->Speed() * kStepsPerSecond;
    RideHelpers::HoldBody(*rigidbody);
    Sibling<Collider>()->SetEnabled(true);
    usingZipline = true;
    player->Animator()->SetTrigger(kEnableZipline);
    player->Animator()->SetBool(kUsingZipline, true);
    pulley->SetActive(true);
    Activate();
    return speed;
}

void ZiplineController::Slide(Vec3 offset) {
    rigidbody->MoveTo(rigidbody->Position() + offset);
    if (rigidbody->IsSleeping()) {
        rigidbody->WakeUp();
        Log("Sleeping");
    }
}

// The landing watch clears "UsingZipline" once more when it finds ground.
void ZiplineController::LetGo(Vec3 velocity) {
    pulley->SetActive(false);
    player->Animator()->SetBool(kUsingZipline, false);
    RideHelpers::FreeBody(*rigidbody);
    rigidbody->SetVelocity(velocity);
    usingZipline = false;
    ziplineCollider->SetActive(false);
    Sibling<Collider>()->SetEnabled(true);
    jumpController->OnZiplineEnd();
    Deactivate(true);
}

void ZiplineController::OnRevive() {
    ModuleController::OnRevive();
    usingZipline = false;
}

void ZiplineController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.Required("ziplineCollider", ziplineCollider);
    table.Required("pulley", pulley);
    table.State("usingZipline", usingZipline);
}

}  // namespace game
