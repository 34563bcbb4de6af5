#include "game/player/modules/rope_climb_controller.h"

#include "engine/content/field_table.h"
#include "game/foundation/vector_extensions.h"
#include "game/foundation/vibration_controller.h"
#include "game/player/animator_parameters.h"
#include "game/player/jump_controller.h"
#include "game/player/modules/ride_helpers.h"

namespace game {
namespace {

using Vector3Extensions::With;

constexpr float kLineUpTolerance = 0.01f;  // metres along x from the rope's start
constexpr float kStopDistance = 2;         // metres from the end point, where the ride ends
constexpr float kClimbShare = 0.4f;        // of the climbing speed, moved each step
constexpr float kBurst = 2.5f;             // of the top speed, after a tap
constexpr float kBurstFade = 1.0f / 3;     // metres per step, given back each second

constexpr ParameterId kStartClimb{"StartClimb"};
constexpr ParameterId kIsClimbing{"IsClimbing"};
constexpr ParameterId kEnd{"End"};

}  // namespace

void RopeClimbController::OnStart() {
    ModuleController::OnStart();
    jumpController = Sibling<JumpController>();
}

void RopeClimbController::OnRope(Vec3 fromPoint, Vec3 endPoint) {
    if (player->IsDead) return;
    Activate();
    canJump = false;
    VibrationController::Vibrate(VibrationType::ImpactLight);
    jumpController->ResetJump();

    // Ends closer than 1e-5 give no direction at all, which counts as a rope down.
    const Vec3 dir = Normalized(endPoint - fromPoint);
    StartRoutine(RideRoutine(fromPoint, endPoint, dir, dir.y <= 0));

    Animator& animator = *player->Animator();
    animator.ResetTrigger(kEnd);
    animator.SetTrigger(kStartClimb);
    animator.SetBool(kIsClimbing, true);
    Log("Climb");
}

// At the top, the tap that jumps off hands the runner back as well; any other tap is kept for a burst.
void RopeClimbController::OnInput() {
    if (!canJump) {
        hasInput = true;
        return;
    }
    ReleaseRope();
    canJump = false;
    Deactivate(true);
}

void RopeClimbController::ReleaseRope() {
    rigidbody->SetVelocity({});
    RideHelpers::FreeBody(*rigidbody);
    Object().LookAt(Object().Position() + kRight);
    VibrationController::Vibrate(VibrationType::ImpactLight);
    jumpController->Jump(true, 1);
}

// Waits are for the next physics step. The ride ends at the first step that finds the module handed back, by
// a jump off the top or by anyone else, or the runner dead.
Routine RopeClimbController::RideRoutine(Vec3 fromPoint, Vec3 endPoint, Vec3 dir, bool isGoingDown) {
    TakeHold(isGoingDown);
    co_await LineUp(fromPoint.x);

    float speed = player->Speed();
    player->Animator()->SetFloat(parameter::kSpeed, 1);
    bool stopped = false;
    while (activated && !player->IsDead) {
        if (Distance(Object().Position(), endPoint) < kStopDistance) {
            if (isGoingDown) {
                Deactivate(true);
                ReleaseRope();
                break;
            }
            // The runner stays where it is until a tap jumps it off.
            if (!stopped) {
                stopped = true;
                canJump = true;
                player->Animator()->SetTrigger(kEnd);
            }
        } else if (!isGoingDown) {
            speed = Climb(speed, dir);
        }
        // Down a rope, gravity alone moves the runner.
        co_await NextStep();
    }
    EndRide();
}

// Up a rope the ride alone moves the body; down one the runner drops straight, its run along x stopped.
void RopeClimbController::TakeHold(bool isGoingDown) {
    if (isGoingDown) {
        rigidbody->SetVelocity(With(rigidbody->Velocity(), {.x = 0}));
    } else {
        RideHelpers::HoldBody(*rigidbody);
    }
}

Routine RopeClimbController::LineUp(float x) {
    while (!player->IsDead && std::abs(rigidbody->Position().x - x) > kLineUpTolerance) {
        const Vec3 position = rigidbody->Position();
        rigidbody->MoveTo(MoveTowards(position, With(position, {.x = x}), player->Speed()));
        co_await NextStep();
    }
}

// One step up. A burst fades back to the usual pace, and a tap kept since the last step starts another; near
// the top a tap is not spent here, since this is not called there.
float RopeClimbController::Climb(float speed, Vec3 dir) {
    Animator& animator = *player->Animator();
    const float topSpeed = player->Speed();
    if (speed != topSpeed) {
        speed = MoveTowards(speed, topSpeed, StepTime() * kBurstFade);
        animator.SetFloat(parameter::kSpeed, speed / topSpeed);
    }
    if (hasInput) {
        speed = kBurst * topSpeed;
        animator.SetFloat(parameter::kSpeed, kBurst);
        hasInput = false;
        VibrationController::Vibrate(VibrationType::ImpactLight);
        Log("ClimbJump");
    }
    rigidbody->MoveTo(rigidbody->Position() + dir * speed * kClimbShare);
    return speed;
}

void RopeClimbController::EndRide() {
    rigidbody->SetCollisionDetection(Detection::Continuous);
    player->Animator()->SetBool(kIsClimbing, false);
    player->Animator()->SetFloat(parameter::kSpeed, 1);
}

void RopeClimbController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.State("canJump", canJump);
}

}  // namespace game
