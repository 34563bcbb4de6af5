#include "game/player/modules/wall_run_controller.h"

#include "engine/animation/tween.h"
#include "engine/content/field_table.h"
#include "game/foundation/vector_extensions.h"
#include "game/foundation/vibration_controller.h"
#include "game/player/modules/ride_helpers.h"

namespace game {
namespace {

using Vector3Extensions::With;

constexpr float kSideRunTime = 0.75f;    // seconds at most on the wall
constexpr float kSideRunShare = 1.25f;   // of the base top speed
constexpr float kReleaseDistance = 2;    // metres from the end point, along the ground
constexpr float kPushDelay = 0.1f;       // seconds after the release
constexpr float kPushForce = 50;         // newtons, for one step
constexpr float kTurnBackDelay = 0.2f;   // seconds after a jump off the wall
constexpr float kJumpOffPush = 5;        // newtons, for one step
constexpr float kModelTurnDelay = 0.5f;  // seconds
constexpr float kModelTurnTime = 0.5f;   // seconds

constexpr ParameterId kIsWallRunning{"IsWallRunning"};
constexpr ParameterId kVerticalWallRun{"VerticalWallRun"};

}  // namespace

void WallRunController::OnStart() {
    ModuleController::OnStart();
    jumpController = Sibling<JumpController>();
}

// --- The side run

void WallRunController::OnWallRun(Vec3 fromPoint, Vec3 endPoint, bool jumpOnEnd) {
    if (player->IsDead || wallRunning) return;
    StartRoutine(SideRunRoutine(endPoint, Normalized(endPoint - fromPoint), jumpOnEnd));
    Log("Wall run");
}

// Nothing happens when the runner is past the end point by the time that it begins to fall.
Routine WallRunController::SideRunRoutine(Vec3 endPoint, Vec3 dir, bool jumpOnEnd) {
    co_await Until([this] { return rigidbody->Velocity().y < 0; });
    if (rigidbody->Position().x >= endPoint.x) co_return;

    VibrationController::Vibrate(VibrationType::ImpactLight);
    player->Animator()->SetBool(kIsWallRunning, true);
    wallRunning = true;
    Activate();
    rigidbody->SetKinematic(true);
    co_await CarryAlongWall(endPoint, dir);
    ReleaseFromWall(dir, jumpOnEnd);

    co_await Seconds(kPushDelay);
    rigidbody->AddForce(Object().Forward() * kPushForce);
    player->Animator()->SetBool(kIsWallRunning, false);
}

// A step at once and one after each physics step, until the time is up or the end point is near.
Routine WallRunController::CarryAlongWall(Vec3 endPoint, Vec3 dir) {
    float timer = kSideRunTime;
    while (true) {
        rigidbody->MoveTo(rigidbody->Position() + dir * player->Speed() * kSideRunShare);
        const Vec3 position = Object().Position();
        if (timer < 0 || Distance(position, With(endPoint, {.y = position.y})) < kReleaseDistance) co_return;
        timer -= StepTime();
        co_await NextStep();
    }
}

// The body keeps the rise and the depth of its run along the wall, but not its speed along the course.
void WallRunController::ReleaseFromWall(Vec3 dir, bool jumpOnEnd) {
    RideHelpers::FreeBody(*rigidbody);
    rigidbody->SetVelocity(With(dir, {.x = 0}) * player->Speed() * kSideRunShare * kStepsPerSecond);
    Object().LookAt(Object().Position() + kRight);
    wallRunning = false;
    VibrationController::Vibrate(VibrationType::ImpactLight);
    Deactivate(true);
    jumpController->OnWallRunEnded(jumpOnEnd);
}

// --- The vertical run

void WallRunController::OnVerticalWallRun() {
    if (player->IsDead) return;
    verticalRoutine.Stop();
    verticalRoutine = StartRoutine(VerticalRunRoutine());
    verticalRunning = true;
}

Routine WallRunController::VerticalRunRoutine() {
    Activate();
    player->Animator()->SetTrigger(kVerticalWallRun);

    // Climbing, ever faster, and pressing on into the wall.
    float rise = 0;
    float timer = moveTime;
    while (timer > 0) {
        rigidbody->SetVelocity({});
        rise = std::clamp(rise + acceleration * StepTime(), 0.0f, moveUpSpeed);
        rigidbody->MoveTo(rigidbody->Position() + Object().Forward() * player->Speed() + kUp * rise);
        timer -= StepTime();
        co_await NextStep();
    }

    // Dropping off, and still listening for a tap until the landing.
    rigidbody->SetVelocity(With(rigidbody->Velocity(), {.y = moveUpSpeed * kStepsPerSecond}));
    jumpController->OnFall(true);
    co_await Until([this] { return !jumpController->isJumped(); });

    if (activated) Deactivate(true);
    // Left set, it would let a tap in a later side run jump off a wall that is not there.
    verticalRunning = false;
}

void WallRunController::OnInput() {
    if (verticalRunning) OnVerticalWallRunJumped();
}

void WallRunController::OnVerticalWallRunJumped() {
    if (!verticalRunning || !activated) return;
    verticalRoutine.Stop();
    StartRoutine(VerticalJumpRoutine());
    verticalRunning = false;
}

// The runner turns back, and the model keeps facing the wall for a while before it turns round as well.
Routine WallRunController::VerticalJumpRoutine() {
    const Vec3 forward = Object().Forward();
    jumpController->Jump(false, 1);
    co_await Seconds(kTurnBackDelay);

    // Handed back only now. A runner handed back within the tap would take the tap for its own jump as well,
    // bounce off the wall and turn at once, and the turn below would face it into the wall again.
    Deactivate(true);
    player->TurnBack();
    const Ref<SceneObject> model = player->Animator()->Object();
    model->LookAt(Object().Position() + forward);
    rigidbody->AddForce(Object().Forward() * kJumpOffPush);
    jumpController->OnFall(true);
    co_await Seconds(kModelTurnDelay);

    TweenLocalRotation(*model, Quat{}, kModelTurnTime);
}

// --- Revive

void WallRunController::OnRevive() {
    ModuleController::OnRevive();
    verticalRunning = wallRunning = false;
}

void WallRunController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.Required("moveUpSpeed", moveUpSpeed);
    table.Required("acceleration", acceleration);
    table.Required("moveTime", moveTime);
    table.State("verticalRunning", verticalRunning);
    table.State("wallRunning", wallRunning);
}

}  // namespace game
