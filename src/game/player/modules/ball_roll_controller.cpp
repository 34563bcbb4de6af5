#include "game/player/modules/ball_roll_controller.h"

#include "engine/content/field_table.h"
#include "engine/physics/physics.h"
#include "game/foundation/vibration_controller.h"
#include "game/player/jump_controller.h"
#include "game/player/modules/ride_helpers.h"
#include "game/player/ragdoll_controller.h"

namespace game {
namespace {

constexpr float kSeatRate = 15;           // share of the way to the catch point per second
constexpr float kSeated = 0.1f;           // metres from the catch point
constexpr Vec3 kSpin{0, 0, -2};           // radians per second: the ball rolls towards +x
constexpr Vec3 kJumpOffLead{1, 0, 0};     // metres per second ahead of the ball
constexpr Vec3 kBurstThrow{500, 750, 0};  // newtons on every bone, for one step

constexpr ParameterId kBallRoll{"BallRoll"};

}  // namespace

void BallRollController::OnBallRoll(Ref<SceneObject> Ball, float, Ref<SceneObject> ballCatchPoint,
                                    int rideId) {
    id = rideId;
    Activate();
    VibrationController::Vibrate(VibrationType::ImpactLight);
    routine.Stop();
    routine = StartRoutine(BallRoutine(Ball, ballCatchPoint));
}

Routine BallRollController::BallRoutine(Ref<SceneObject> ball, Ref<SceneObject> catchPoint) {
    HoldRunner(*ball);
    PlaceCatchPoint(*ball, *catchPoint);
    ballRigidbody = ball->Get<RigidBody>();
    co_await NextFrame();

    co_await SeatRunner(catchPoint);
    ballRigidbody->SetKinematic(false);

    // The runner is put back on the catch point after every step, so it goes round with the ball.
    while (!player->IsDead) {
        ballRigidbody->SetAngularVelocity(kSpin);
        PinTo(*catchPoint);
        co_await NextStep();
    }
    LetGoOfBall();
}

void BallRollController::HoldRunner(const SceneObject& ball) {
    RideHelpers::HoldBody(*rigidbody);
    Use<Physics>().IgnorePair(*Sibling<Collider>(), *ball.Get<Collider>());
    player->Animator()->SetTrigger(kBallRoll);
}

// Where the runner meets the ball, but no farther out than the catch point already is; facing the centre.
void BallRollController::PlaceCatchPoint(const SceneObject& ball, SceneObject& catchPoint) const {
    Vec3 local = ball.WorldPose().ToLocal(Object().Position());
    const float reach = Length(catchPoint.LocalPosition());
    if (Length(local) > reach) local = Normalized(local) * reach;
    catchPoint.SetLocalPosition(local);
    catchPoint.LookAt(ball.Position());
}

// The ball stands still meanwhile, and starts to roll once the runner is on it.
Routine BallRollController::SeatRunner(Ref<SceneObject> catchPoint) {
    while (Distance(catchPoint->Position(), Object().Position()) > kSeated) {
        const float share = StepTime() * kSeatRate;
        rigidbody->MoveTo(Lerp(Object().Position(), catchPoint->Position(), share));
        Object().SetRotation(Slerp(Object().Rotation(), catchPoint->Rotation(), share));
        co_await NextStep();
    }
    PinTo(*catchPoint);
}

void BallRollController::PinTo(const SceneObject& catchPoint) {
    Object().Place(catchPoint.Position(), catchPoint.Rotation());
}

void BallRollController::LetGoOfBall() {
    RideHelpers::FreeBody(*rigidbody);
    Use<Physics>().RestorePair(*Sibling<Collider>(), *ballRigidbody->Object().Get<Collider>());
    Log("Dead");
    Deactivate(true);
}

// Only from the upper half can the runner leap clear of the ball.
void BallRollController::OnInput() {
    if (player->IsDead) return;
    if (rigidbody->Position().y <= ballRigidbody->Position().y || !activated) return;
    routine.Stop();
    Deactivate(true);
    RideHelpers::FreeBody(*rigidbody);
    rigidbody->SetVelocity(ballRigidbody->Velocity() + kJumpOffLead);
    Object().LookAt(Object().Position() + kRight);
    Sibling<JumpController>()->AirJump(true, 1);
    Use<Physics>().RestorePair(*Sibling<Collider>(), *ballRigidbody->Object().Get<Collider>());
    VibrationController::Vibrate(VibrationType::ImpactLight);
}

// The ride's routine is left to find the runner dead at its next step, and to end there.
void BallRollController::BaloonPopped(int poppedId) {
    if (player->IsDead || !activated || poppedId != id) return;
    player->OnDead();
    for (const Ref<RigidBody>& bone : Sibling<RagdollController>()->Rigidbodies()) {
        bone->AddForce(kBurstThrow);
        Log("item: ", bone->Object().Name());
    }
}

void BallRollController::Describe(FieldTable& table) {
    ModuleController::Describe(table);
    table.State("id", id);
}

}  // namespace game
