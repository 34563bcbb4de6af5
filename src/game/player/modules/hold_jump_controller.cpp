#include "game/player/modules/hold_jump_controller.h"

#include "engine/content/field_table.h"
#include "game/player/animator_parameters.h"
#include "game/player/jump_controller.h"

namespace game {
namespace {

constexpr float kHeldDistance = 0.15f;  // metres from the point at which the pull ends
constexpr double kMostSnapTime = 1;     // seconds, after which the body is held wherever it is
// Seconds in the air before the landing is a roll. The jump off the set piece lasts longer than a plain one.
constexpr float kRollTime = 1.5f;

constexpr ParameterId kRollTimeTreshold{"RollTimeTreshold"};

}  // namespace

void HoldJumpController::OnStart() {
    ModuleController::OnStart();
    _jumpController = Sibling<JumpController>();
}

void HoldJumpController::OnEnter(Ref<SceneObject> waitPos, float power, bool carry) {
    holdRoutine = StartRoutine(HoldRoutine(waitPos, power, carry));
}

Routine HoldJumpController::HoldRoutine(Ref<SceneObject> waitPos, float power, bool carry) {
    Activate();
    player->Animator()->SetFloat(parameter::kSpeed, 0);
    rigidbody->SetKinematic(true);
    useIdleSpeed = carry;
    moving = true;
    jumpPower = power;
    co_await SnapTo(waitPos);
    moving = false;
    co_await Follow(waitPos);
}

Routine HoldJumpController::SnapTo(Ref<SceneObject> waitPos) {
    const double begun = Time().Now();
    while (true) {
        const Vec3 position = rigidbody->Position();
        rigidbody->MoveTo(position + (waitPos->Position() - position) * Clamp01(StepTime() * snapSpeed));
        const bool close = Distance(rigidbody->Position(), waitPos->Position()) < kHeldDistance;
        if (close || Time().Now() - begun > kMostSnapTime) co_return;
        co_await NextStep();
    }
}

// Ends only when a tap or a revive stops it. The first move is in the step in which the pull ended.
Routine HoldJumpController::Follow(Ref<SceneObject> waitPos) {
    idleSpeed = {};
    Vec3 oldPosition = rigidbody->Position();
    while (true) {
        rigidbody->MoveTo(waitPos->Position());
        idleSpeed = rigidbody->Position() - oldPosition;
        oldPosition = rigidbody->Position();
        co_await NextStep();
    }
}

void HoldJumpController::OnInput() {
    if (moving) return;
    holdRoutine.Stop();
    rigidbody->SetKinematic(false);
    Deactivate(true);
    if (useIdleSpeed) rigidbody->SetVelocity(idleSpeed * kStepsPerSecond);
    player->Animator()->SetFloat(kRollTimeTreshold, kRollTime);
    _jumpController->AirJump(true, jumpPower);
}

void HoldJumpController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.Field("snapSpeed", snapSpeed);
    table.State("useIdleSpeed", useIdleSpeed);
    table.State("moving", moving);
    table.State("jumpPower", jumpPower);
    table.State("idleSpeed", idleSpeed);
}

}  // namespace game
