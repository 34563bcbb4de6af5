#include "game/player/modules/railing_controller.h"

#include "engine/content/field_table.h"
#include "game/foundation/vector_extensions.h"
#include "game/player/jump_controller.h"

namespace game {
namespace {

using Vector3Extensions::With;

// Times the base top speed, in metres per step, a push in metres per second: half as fast again as the run.
constexpr float kSlidePush = 75;
constexpr Vec3 kPressDown{0, -10, 0};   // newtons, for the first step
constexpr float kJumpOffShare = 0.75f;  // of the speed along x
constexpr float kJumpOffPower = 0.5f;   // of an air jump

constexpr ParameterId kRailing{"Railing"};

}  // namespace

void RailingController::OnStart() {
    ModuleController::OnStart();
    jumpController = Sibling<JumpController>();
}

void RailingController::OnRailing(Vec3, Vec3 endPos) {
    blockJump = true;
    blockMovement = true;
    Activate();
    railingRoutine.Stop();
    railingRoutine = StartRoutine(RailingRoutine(endPos));
}

Routine RailingController::RailingRoutine(Vec3 endPos) {
    StartSliding();
    while (rigidbody->Position().x < endPos.x) co_await NextFrame();
    DropOff();
}

void RailingController::StartSliding() {
    rigidbody->AddForce({kSlidePush * player->Speed(), 0, 0}, ForceMode::VelocityChange);
    player->Animator()->SetTrigger(kRailing);
    PoseModel(railingOffset, Quat::FromEuler(railingRotation));
    rigidbody->AddForce(kPressDown);
}

void RailingController::DropOff() {
    PoseModel({}, {});
    jumpController->OnFall(true);
    Deactivate(true);
}

void RailingController::OnInput() {
    railingRoutine.Stop();
    Deactivate(true);
    PoseModel({}, {});
    rigidbody->SetVelocity(With(rigidbody->Velocity(), {.x = rigidbody->Velocity().x * kJumpOffShare}));
    jumpController->AirJump(true, kJumpOffPower);
}

void RailingController::PoseModel(Vec3 position, Quat rotation) {
    SceneObject& model = player->Animator()->Object();
    model.SetLocalPosition(position);
    model.SetLocalRotation(rotation);
}

void RailingController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.Field("railingOffset", railingOffset);
    table.Field("railingRotation", railingRotation);
}

}  // namespace game
