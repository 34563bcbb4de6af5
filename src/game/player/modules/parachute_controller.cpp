#include "game/player/modules/parachute_controller.h"

#include "engine/animation/tween.h"
#include "engine/content/field_table.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/foundation/spline.h"
#include "game/foundation/vector_extensions.h"
#include "game/player/modules/ride_helpers.h"
#include "game/player/player.h"
#include "game/player/screen_space_wind_vfx.h"

namespace game {
namespace {

using Vector3Extensions::With;

constexpr float kTakeOnTime = 0.25f;        // seconds: the parachute's way onto the back, and the run-up
constexpr float kOpenTime = 0.3f;           // seconds
constexpr float kLookAhead = 5;             // of verticalMovementSpeed: how far along the path the drop aims
constexpr float kDropTurnShare = 0.5f;      // of verticalRotationSpeed
constexpr float kCloseShare = 0.25f;        // of the way to the aim, each step
constexpr float kTopGlideShare = 1.25f;     // of verticalMovementSpeed
constexpr float kLeavingShare = 0.15f;      // of the last step's way, per second of step time
constexpr Vec3 kParachuteDrift{0, 0, 1};    // metres per second, away from the camera
constexpr Vec3 kParachuteSpin{10, 10, 10};  // radians per second; the simulation caps it at 7

constexpr ParameterId kGlider{"Glider"};
constexpr ParameterId kUsingGlider{"UsingGlider"};

}  // namespace

void ParachuteController::OnStart() {
    player = Sibling<Player>();
    rigidbody = Sibling<RigidBody>();
}

void ParachuteController::OnParachuteStarted(Ref<SceneObject> parachute, float speed, Ref<Spline> path,
                                             Vec3 movePoint) {
    animator = player->Animator();
    routine = StartRoutine(FlyingRoutine(parachute, speed, path, movePoint));
}

// Waits are for the end of the next physics step.
Routine ParachuteController::FlyingRoutine(Ref<SceneObject> parachute, float speed, Ref<Spline> path,
                                           Vec3 movePoint) {
    flight = {.parachute = parachute, .path = path};
    TakeOn(*parachute);
    for (float timer = kTakeOnTime; timer > 0;) {
        RunOn(speed);
        timer -= StepTime();
        co_await NextStep();
    }

    flight.length = path->Length();
    flight.vel = Object().Forward();
    animator->SetBool(kUsingGlider, false);
    while (rigidbody->Position().x < movePoint.x) {
        RunOn(speed);
        co_await NextStep();
    }

    Open(*parachute);
    co_await DropOntoPath();
    co_await SlideAlongPath();
    LeavePath(movePoint);
}

void ParachuteController::TakeOn(SceneObject& parachute) {
    RideHelpers::CarryProp(parachute, Object());
    TweenLocalPosition(parachute, offset, kTakeOnTime);
    ScreenSpaceWindVFX::Instance->Activate();
    animator->SetTrigger(kGlider);
}

// Under gravity, so that it falls once it has run off the ground.
void ParachuteController::RunOn(float speed) {
    rigidbody->MoveTo(rigidbody->Position() + Object().Forward() * speed);
}

void ParachuteController::Open(SceneObject& parachute) {
    animator->SetBool(kUsingGlider, true);
    TweenLocalPosition(parachute, flyOffset, kOpenTime);
}

// It falls under gravity while it closes in on a point a little way along the path, until that point is above
// it. The path then holds it.
Routine ParachuteController::DropOntoPath() {
    while (true) {
        const SplineSample here = flight.path->Project(Object().Position());
        Log("current pos : ", here.position);
        const SplineSample aim =
            flight.path->Evaluate(here.fraction + kLookAhead * verticalMovementSpeed / flight.length);
        const Vec3 position = Object().Position();
        if (aim.position.y > position.y) break;
        HeadFor(aim, verticalRotationSpeed * kDropTurnShare, With(aim.position, {.y = position.y}));
        co_await NextStep();
    }
    RideHelpers::HoldBody(*rigidbody);
    flight.glideSpeed = verticalMovementSpeed;
}

// It chases a point the glide speed ahead of where it is, so it moves a quarter of that a step.
Routine ParachuteController::SlideAlongPath() {
    while (true) {
        const SplineSample here = flight.path->Project(Object().Position());
        const double next = here.fraction + static_cast<double>(flight.glideSpeed) / flight.length;
        flight.glideSpeed +=
            (kTopGlideShare * verticalMovementSpeed - flight.glideSpeed) * Clamp01(acceleration * StepTime());
        Log("Nat: ", here.fraction);
        if (next > 1) co_return;
        const SplineSample aim = flight.path->Evaluate(next);
        HeadFor(aim, verticalRotationSpeed, aim.position);
        co_await NextStep();
    }
}

void ParachuteController::HeadFor(const SplineSample& sample, float turnShare, Vec3 goal) {
    SceneObject& runner = Object();
    runner.SetRotation(Slerp(runner.Rotation(), sample.rotation, turnShare));
    flight.vel = sample.position - runner.Position();
    runner.SetPosition(runner.Position() + (goal - runner.Position()) * kCloseShare);
}

void ParachuteController::LeavePath(Vec3 movePoint) {
    RideHelpers::FreeBody(*rigidbody);
    rigidbody->SetVelocity(flight.vel / StepTime() * kLeavingShare);
    player->OnParachute(false, flight.parachute, flight.path, movePoint);
    OnParachuteEnded(flight.parachute);
}

// The parachute tumbles away behind the runner, and never touches it again.
void ParachuteController::OnParachuteEnded(Ref<SceneObject> parachute) {
    RideHelpers::ThrowProp(*parachute, *rigidbody, *Sibling<Collider>(), kParachuteDrift, kParachuteSpin);

    routine.Stop();
    RideHelpers::FacePlusX(Object());
    ScreenSpaceWindVFX::Instance->Deactivate();
}

void ParachuteController::OnRevive() {
    if (!routine.IsRunning()) return;
    // A tween still under way would pull the parachute off wherever the level puts it back.
    KillTweensOf(*flight.parachute);
    OnParachuteEnded(flight.parachute);
}

void ParachuteController::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("offset", offset);
    table.Field("flyOffset", flyOffset);
    table.Field("verticalRotationSpeed", verticalRotationSpeed);
    table.Field("verticalMovementSpeed", verticalMovementSpeed);
    table.Field("acceleration", acceleration);
    table.State("glideSpeed", flight.glideSpeed);
}

}  // namespace game
