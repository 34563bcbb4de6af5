#include "game/player/modules/skateboard_controller.h"

#include "engine/animation/tween.h"
#include "engine/content/field_table.h"
#include "engine/physics/collider.h"
#include "game/foundation/layers.h"
#include "game/foundation/vector_extensions.h"
#include "game/foundation/vibration_controller.h"
#include "game/player/jump_controller.h"
#include "game/player/modules/ride_helpers.h"
#include "game/player/screen_space_wind_vfx.h"

namespace game {
namespace {

using Vector3Extensions::With;

constexpr float kGroundRayHeight = 1;  // metres above the feet
constexpr float kGroundRayLength = 5;  // metres

// The street ride.
constexpr float kSettleTime = 0.25f;       // seconds in which the board slides under the feet
constexpr float kSettleRate = 10;          // share of the way, and of the turn, per second
constexpr float kSkateTime = 1;            // seconds from the settling to the skating pose
constexpr float kPushBefore = 0.25f;       // seconds before the skating pose
constexpr float kPushForce = 255;          // newtons along the runner's forward, for one step
constexpr float kLeanRate = 10;            // share of the turn per second
constexpr Vec3 kThrowDrift{0, 0, 10};      // metres per second, away from the camera
constexpr Vec3 kThrowSpin{500, 500, 500};  // radians per second; the simulation caps it at 7

// The half-pipe ride.
constexpr int kFrameRate = 60;                // frames per second
constexpr float kBoardTime = 0.25f;           // seconds for the board to come under the feet
constexpr float kSearchDelay = 0.2f;          // seconds before the pipe's collider is looked for
constexpr float kTurnedFall = 8;              // metres per second, up or down, once turned
constexpr float kStartSidePull = 10;          // newtons for one step, scaled by the frame against 1/50 s
constexpr float kDropInReach = 1;             // metres past the start point in which the runner leans in
constexpr float kTopReach = 1;                // metres either way from the end point's x
constexpr float kTurnedDrift = -0.1f;         // metres per second along x, falling back from the top
constexpr float kFaceRate = 15;               // share of the turn per second
constexpr Vec3 kUpTheFarWall{-90, 180, -90};  // degrees: facing up, the head towards the pipe
constexpr Vec3 kDownTheFarWall{90, -90, 0};   // degrees: facing down, the head towards the pipe
constexpr Vec3 kStartSideUp{-1, 0, 0};

// Leaving the half-pipe.
constexpr Vec3 kExitPush{1, 0, 0};        // newtons, for one step
constexpr float kExitTurnTime = 0.25f;    // seconds
constexpr float kBoardDrift = 1;          // metres per second along x
constexpr float kLipShortOf = 1;          // metres of x before the end point in which a tap clears the lip
constexpr float kLipPast = 0.5f;          // metres of x after it
constexpr float kLipBelow = 1;            // metres of height under it
constexpr float kLipAbove = 0.2f;         // metres of height over it
constexpr float kLeastRise = 6;           // metres per second
constexpr float kLeastRiseBelowLip = 10;  // metres per second, for a failed exit below the lip
constexpr float kExitDrift = 0.5f;        // metres per second along x
constexpr float kExitLookTime = 0.3f;     // seconds
constexpr float kUndrivenTime = 1;        // seconds

constexpr ParameterId kStartSkating{"StartSkating"};
constexpr ParameterId kIsSkating{"IsSkating"};

}  // namespace

void SkateBoardController::OnStart() {
    ModuleController::OnStart();
    jumpController = Sibling<JumpController>();
}

std::optional<RayHit> SkateBoardController::CastGroundRay() const {
    return Use<Physics>().CastRay(Object().Position() + kUp * kGroundRayHeight, kDown, kGroundRayLength,
                                  kGroundMask);
}

// --- The street ride

void SkateBoardController::OnSkateBoardStarted(Ref<SceneObject> board) {
    player->Animator()->SetTrigger(kStartSkating);
    VibrationController::Vibrate(VibrationType::ImpactLight);
    jumpController->OnJumpListeners.Add(this, &SkateBoardController::OnJump);
    jumpController->OnLandListeners.Add(this, &SkateBoardController::OnLanded);
    jumped = true;
    routine.Stop();
    routine = StartRoutine(GroundRoutine(board));
}

// Waits are for the end of the next physics step, where the frame time is the step time.
Routine SkateBoardController::GroundRoutine(Ref<SceneObject> board) {
    RideHelpers::CarryProp(*board, Object());
    ScreenSpaceWindVFX::Instance->Activate();
    co_await SettleBoard(board);

    // The push comes a quarter second before the skating pose, which then stays on.
    float timer = kSkateTime;
    bool skating = false;
    bool pushed = false;
    while (!player->IsDead) {
        if (timer < 0) {
            if (!skating) player->Animator()->SetBool(kIsSkating, true);
            skating = true;
        } else {
            GivePushOnce(timer, pushed);
            timer -= StepTime();
        }
        LeanWithGround(*board);
        player->ResetAcceleration();
        co_await NextStep();
    }
}

Routine SkateBoardController::SettleBoard(Ref<SceneObject> board) {
    for (float timer = kSettleTime; timer > 0;) {
        timer -= StepTime();
        if (const std::optional<RayHit> ground = CastGroundRay()) {
            const float share = Clamp01(StepTime() * kSettleRate);
            board->SetPosition(Lerp(board->Position(), ground->point + offset, share));
            board->SetRotation(Slerp(board->Rotation(), Object().Rotation(), share));
        }
        co_await NextStep();
    }
}

void SkateBoardController::GivePushOnce(float timer, bool& pushed) {
    if (timer >= kPushBefore || pushed) return;
    rigidbody->AddForce(Object().Forward() * kPushForce);
    pushed = true;
}

// The board lies on the ground under the runner, turned to the ground's slope, and the runner leans with it.
void SkateBoardController::LeanWithGround(SceneObject& board) {
    const std::optional<RayHit> ground = CastGroundRay();
    if (!ground) return;
    board.SetPosition(ground->point + offset);
    const Quat onGround = Quat::Between(Object().Up(), ground->normal) * Object().Rotation();
    const float share = StepTime() * kLeanRate;
    board.SetRotation(Slerp(board.Rotation(), onGround, share));
    Object().SetRotation(Slerp(board.Rotation(), onGround, share));
}

void SkateBoardController::OnSkaterBoardEnded(Ref<SceneObject> board) {
    RideHelpers::ThrowProp(*board, *rigidbody, *Sibling<Collider>(), kThrowDrift, kThrowSpin);
    routine.Stop();
    jumpController->OnJumpListeners.Remove(this, &SkateBoardController::OnJump);
    jumpController->OnLandListeners.Remove(this, &SkateBoardController::OnLanded);

    VibrationController::Vibrate(VibrationType::ImpactLight);
    player->Animator()->ResetTrigger(kStartSkating);
    player->Animator()->SetBool(kIsSkating, false);
    ScreenSpaceWindVFX::Instance->Deactivate();

    // A runner on the ground jumps off the end of the section.
    if (jumped) {
        jumpController->OnFall(false);
    } else {
        jumpController->Jump(false, 1);
    }
    player->MovementCommand.y = 0;
    Object().LookAt(Object().Position() + player->MovementCommand);
}

void SkateBoardController::OnJump() {
    jumped = true;
    ScreenSpaceWindVFX::Instance->Activate();
}

void SkateBoardController::OnLanded() {
    jumped = false;
    ScreenSpaceWindVFX::Instance->Deactivate();
}

// --- The half-pipe ride

void SkateBoardController::OnSkateBoardPlatformStarted(Ref<SceneObject> board,
                                                       Ref<SceneObject> platformStartPoint,
                                                       Ref<SceneObject> platformEndPoint) {
    jumpController->OnLandListeners.Add(this, &SkateBoardController::OnLanded);
    rigidbody->SetCollisionDetection(Detection::Continuous);
    routine = StartRoutine(PlatformRoutine(board, platformStartPoint, platformEndPoint));
}

// Waits are for the next frame. The runner runs on by itself to the start point; past it the module holds its
// drive, and gravity and the pipe's walls alone move the body.
Routine SkateBoardController::PlatformRoutine(Ref<SceneObject> board, Ref<SceneObject> startPoint,
                                              Ref<SceneObject> end) {
    if (Time().TargetFrameRate() != kFrameRate) Time().SetTargetFrameRate(kFrameRate);
    TakeBoard(*board);
    float timer = kSearchDelay;
    platformCollider = nullptr;
    endPoint = end->Position();
    turned = false;
    TweenLocalPosition(*board, {}, kBoardTime);
    TweenLocalRotation(*board, Quat{}, kBoardTime);
    isPlatformSkating = true;
    breakPlatform = false;
    bool started = false;

    while (!breakPlatform && !player->IsDead) {
        FindPlatform(timer, *startPoint);
        if (turned) {
            const Vec3 velocity = rigidbody->Velocity();
            rigidbody->SetVelocity(With(velocity, {.y = std::clamp(velocity.y, -kTurnedFall, kTurnedFall)}));
        }
        PullDownTheStartSide();

        if (rigidbody->Position().x > startPoint->Position().x) {
            if (!started) player->Animator()->SetBool(kIsSkating, true);
            started = true;
            if (!activated) Activate();
            player->ResetMovementCommand();
            const Vec3 position = rigidbody->Position();
            const bool atTheTop = position.y > endPoint.y && std::abs(position.x - endPoint.x) < kTopReach;
            if (atTheTop && !turned) {
                TurnAtTheTop();
            } else {
                RideInside(*startPoint);
            }
        } else if (started) {
            HoldAtTheStart(*startPoint);
        }
        co_await NextFrame();
    }
}

void SkateBoardController::TakeBoard(SceneObject& board) {
    VibrationController::Vibrate(VibrationType::ImpactLight);
    player->Animator()->SetBool(kIsSkating, true);
    player->Animator()->SetTrigger(kStartSkating);
    Skateboard = board;
    RideHelpers::CarryProp(board, Object());
    ScreenSpaceWindVFX::Instance->Activate();
}

// The pipe's collider is the first one under the runner, a little after the start, that belongs to the set
// piece of the start point.
void SkateBoardController::FindPlatform(float& timer, const SceneObject& startPoint) {
    if (platformCollider) return;
    if (timer >= 0) {
        timer -= FrameTime();
        return;
    }
    const std::optional<RayHit> ground = CastGroundRay();
    if (ground && ground->collider->Object().Parent() == startPoint.Parent())
        platformCollider = ground->collider;
}

// Down the start side the runner falls faster than gravity alone would have it.
void SkateBoardController::PullDownTheStartSide() {
    if (rigidbody->Velocity().y >= 0 || Object().Up().x <= 0 || turned) return;
    rigidbody->AddForce(kDown * kStartSidePull * FrameTime() * kStepsPerSecond);
}

// Above the far lip the runner rises straight up, and turns back as it begins to fall.
void SkateBoardController::TurnAtTheTop() {
    if (rigidbody->Velocity().y < 0) {
        rigidbody->SetRotation(Quat::FromEuler(kDownTheFarWall));
        turned = true;
        rigidbody->SetVelocity(With(rigidbody->Velocity(), {.x = kTurnedDrift}));
    } else {
        rigidbody->SetRotation(Quat::FromEuler(kUpTheFarWall));
    }
    if (rigidbody->Position().x > endPoint.x) MoveBodyToX(endPoint.x);
}

// The runner faces the way that it moves, and leans into the pipe as it drops in.
void SkateBoardController::RideInside(const SceneObject& startPoint) {
    Vec3 direction = rigidbody->Velocity();
    if (rigidbody->Position().x < startPoint.Position().x + kDropInReach && !turned) direction += kRight;
    rigidbody->SetRotation(Slerp(Object().Rotation(), Quat::Facing(direction), FrameTime() * kFaceRate));
}

// Back at the start side the runner stays inside the pipe.
void SkateBoardController::HoldAtTheStart(const SceneObject& startPoint) {
    player->ResetMovementCommand();
    rigidbody->SetRotation(Quat::Between(kUp, kStartSideUp));
    if (rigidbody->Position().x < startPoint.Position().x) MoveBodyToX(startPoint.Position().x);
}

void SkateBoardController::MoveBodyToX(float x) {
    rigidbody->MoveTo(With(rigidbody->Position(), {.x = x}));
}

void SkateBoardController::OnInput() {
    if (!isPlatformSkating) return;
    EndPlatformSkating();
    Deactivate(true);
}

// Over the lip, a tap at it clears the pipe's collider and leaves with three quarters of a jump; anywhere
// else, or once turned, the runner is thrown up, the harder when it is still below the lip.
void SkateBoardController::EndPlatformSkating() {
    routine.Stop();
    breakPlatform = true;

    rigidbody->AddForce(kExitPush);
    TweenRotation(Object(), RideHelpers::FacingPlusX(), kExitTurnTime);

    // The board drops away under the runner, whose child it stays.
    const Ref<Collider> boardCollider = Skateboard->Get<Collider>();
    Use<Physics>().IgnorePair(*boardCollider, *Sibling<Collider>());
    const Ref<RigidBody> boardBody = Skateboard->Get<RigidBody>();
    boardBody->SetKinematic(false);
    boardBody->SetVelocity({kBoardDrift, 0, rigidbody->Velocity().z});
    boardCollider->SetEnabled(true);

    if (player->IsDead) return;

    const Vec3 position = rigidbody->Position();
    const float dx = endPoint.x - position.x;
    const float dy = endPoint.y - position.y;
    const bool success = -kLipPast < dx && dx < kLipShortOf && -kLipAbove < dy && dy < kLipBelow && !turned;
    if (success && platformCollider) Use<Physics>().IgnorePair(*Sibling<Collider>(), *platformCollider);

    const float vy = rigidbody->Velocity().y;
    float rise = std::max(vy, kLeastRise);
    if (!success && dy > 0) {
        Log("Extra velocity");
        rise = std::max(vy, kLeastRiseBelowLip);
    }
    rigidbody->SetVelocity({kExitDrift, rise, 0});
    routine = StartRoutine(ExitRoutine());
    jumpController->OnSkateboardPlatformEnded(success);

    player->Animator()->ResetTrigger(kStartSkating);
    player->lookTimer = kExitLookTime;
    Log("Success: ", success, "x diff: ", dx, " ydiff: ", dy);
}

// The runner is not driven on while it flies out of the pipe.
Routine SkateBoardController::ExitRoutine() {
    co_await NextFrame();
    player->Animator()->SetBool(kIsSkating, false);
    for (float timer = kUndrivenTime; timer > 0; timer -= FrameTime()) {
        player->ResetMovementCommand();
        co_await NextFrame();
    }
}

void SkateBoardController::OnPlatformJump() {
    breakPlatform = true;
    Log("Onplatformjump");
}

// --- Revive

void SkateBoardController::OnRevive() {
    ModuleController::OnRevive();
    KillTweensOf(Object());
    if (Skateboard) {
        KillTweensOf(*Skateboard);
        Skateboard->SetParent(nullptr);
    }
    routine.Stop();
    isPlatformSkating = jumped = turned = false;
    breakPlatform = true;
    // A runner that left a half-pipe over its lip would otherwise ride through its wall the next time.
    if (platformCollider) Use<Physics>().RestorePair(*Sibling<Collider>(), *platformCollider);
    platformCollider = nullptr;
}

void SkateBoardController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.Field("offset", offset);
    table.State("breakPlatform", breakPlatform);
    table.State("turned", turned);
    table.State("isPlatformSkating", isPlatformSkating);
    table.State("jumped", jumped);
    table.Computed("hasPlatformCollider", [this] { return static_cast<bool>(platformCollider); });
    table.Operation("OnPlatformJump", this, &SkateBoardController::OnPlatformJump);
}

}  // namespace game
