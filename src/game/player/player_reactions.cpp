// What happens to the runner: taps, set pieces, death, revive and timelines.
#include "engine/machine/state_machine.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/vector_extensions.h"
#include "game/foundation/vibration_controller.h"
#include "game/level/triggers/obsticle_trigger.h"
#include "game/player/animator_parameters.h"
#include "game/player/jump_controller.h"
#include "game/player/module_controller.h"
#include "game/player/modules/ivy_controller.h"
#include "game/player/modules/parachute_controller.h"
#include "game/player/player.h"
#include "game/player/ragdoll_controller.h"

namespace game {
namespace {

using Vector3Extensions::With;

constexpr float kWallPushDelay = 0.1f;  // seconds
constexpr float kWallPushForce = 50;    // newtons, for one step
constexpr float kSlideTime = 0.75f;     // seconds
constexpr float kIvyLookTime = 0.3f;    // seconds

constexpr float kStumbleShare = 0.6f;  // of the base top speed
constexpr float kStumbleRate = 5;      // per second
constexpr float kStumbleTime = 1;      // seconds
constexpr float kRecoveryRate = 10;    // per second
constexpr float kRecoveryTime = 0.5f;  // seconds

constexpr float kBoostShare = 2;        // of the base top speed
constexpr float kBoostTime = 1;         // seconds
constexpr float kBoostFadeRate = 2.5f;  // per second
constexpr float kBoostFadeTime = 1;     // seconds

constexpr float kDepthTolerance = 0.1f;  // metres
// Leaves z free, which kInLane freezes, so that DepthRoutine can move the runner sideways.
constexpr Constraints kBetweenLanes{.frozenRotation = kAllAxes};
constexpr Constraints kInLane{.frozenPosition = {.z = true}, .frozenRotation = kAllAxes};

constexpr ParameterId kHit{"Hit"};
constexpr ParameterId kSlideObsticle{"SlideObsticle"};
constexpr ParameterId kDie{"Die"};

}  // namespace

// --- Taps and turns

void Player::OnInput() {
    // A module that hands the runner back here lets the same tap go on to the jump below.
    InputEvent.Invoke();

    // The order decides what a tap means: a slide or a vine takes it before the death check, and
    // JumpOffSlide clears the slide even where Jump refuses a dead runner.
    if (_isSliding) return JumpOffSlide();
    if (UsingIvy) return Sibling<IvyController>()->OnIvyEnded();
    if (IsDead) return;
    // An obstacle in reach is slid under rather than jumped. In the air the tap goes on to the
    // checks below and may become a jump.
    if (SlidableObsticle && !_jumpController->isJumped() && !SlidingObsticle) return SlideObsticle();
    if (IsFlying || SlidingObsticle || IsBusy || BlockJump) return;
    Jump(false);
}

void Player::JumpOffSlide() {
    Jump(false);
    _isSliding = false;
    animator_->SetBool(parameter::kIsSliding, false);
    animator_->SetBool(parameter::kWallJumped, true);
}

void Player::Jump(bool force) {
    if (IsDead) return;
    const bool bouncedOffWall = _jumpController->Jump(force, 1);
    if (!bouncedOffWall) return;
    TurnBack();
    StartRoutine(DelayedPushRoutine());
}

Routine Player::DelayedPushRoutine() {
    co_await Seconds(kWallPushDelay);
    // The facing is read after the delay, so the push follows the turn that TurnBack made, or a
    // later one.
    _rigidbody->AddForce(Object().Forward() * kWallPushForce);
}

void Player::TurnBack() {
    if (IsDead) return;
    // Command and facing are flipped together, or FaceMovement would turn the runner round again
    // on the next step.
    MovementCommand = -MovementCommand;
    Face(-Object().Forward());
}

void Player::Turn(Vec3 look) {
    if (IsDead) return;
    // With look.x at 1, a command of -0.2 turns back and one of 0 does not. A look.x of 0 is
    // treated like a negative one.
    const bool runsTheWrongWay = look.x > 0 ? MovementCommand.x < 0 : MovementCommand.x > 0;
    if (runsTheWrongWay) TurnBack();
    Log("Turn?");
}

// --- Set pieces

void Player::SlideObsticle() {
    SlidingObsticle = true;
    SlidableObsticle->OnObsticleSlided();
    SlidableObsticle = nullptr;
    animator_->SetTrigger(kSlideObsticle);
    StartRoutine(SlideRoutine());
    VibrationController::Vibrate(VibrationType::ImpactLight);
}

Routine Player::SlideRoutine() {
    animator_->SetFloat(parameter::kSpeed, 1);
    co_await Seconds(kSlideTime);
    SlidingObsticle = false;
    // Stops the speed along x and keeps a fall; the run itself comes from the command, not from
    // this velocity.
    _rigidbody->SetVelocity(With(_rigidbody->Velocity(), {.x = 0}));
}

void Player::OnTrampoline(float jumpForce) {
    if (IsDead) return;
    if (AudioManager::Instance) AudioManager::Instance->PlayClip("Tramboline");
    _jumpController->OnTramboline(jumpForce);
    VibrationController::Vibrate(VibrationType::ImpactLight);
}

void Player::OnObstacle() {
    if (IsDead) return;
    VibrationController::Vibrate(VibrationType::ImpactLight);
    animator_->SetTrigger(kHit);
    _jumpController->OnObstacle();
    // A second hit restarts the stumble, so that two of these routines do not pull at the top
    // speed together.
    _obsticleRoutine.Stop();
    _obsticleRoutine = StartRoutine(ObstacleRoutine());
}

Routine Player::ObstacleRoutine() {
    co_await EaseTopSpeed(kStumbleShare, kStumbleRate, kStumbleTime);
    co_await EaseTopSpeed(1, kRecoveryRate, kRecoveryTime);
    // The easing may stop short of the base speed, so it is set exactly at the end.
    ResetAcceleration();
}

void Player::DisableObstacleEffect() {
    _obsticleRoutine.Stop();
    _currentMaxSpeed = std::max(_currentMaxSpeed, maxSpeed);
}

void Player::OnBoost() {
    if (IsDead) return;
    VibrationController::Vibrate(VibrationType::ImpactLight);
    StartRoutine(BoostRoutine());
}

Routine Player::BoostRoutine() {
    // Written anew each frame, because every physics step caps it.
    for (float timer = kBoostTime; timer > 0;) {
        // OnStep clamps the command before GatherSpeed caps the top speed, so a run can use the
        // full doubled speed.
        SetCurrentSpeed(kBoostShare);
        timer -= FrameTime();
        co_await NextFrame();
    }
    co_await EaseTopSpeed(1, kBoostFadeRate, kBoostFadeTime);
    ResetAcceleration();
}

// Draws the top speed towards that share of the base one.
Routine Player::EaseTopSpeed(float share, float rate, float seconds) {
    while (seconds > 0) {
        // At 50 frames per second and a rate of 5, a frame covers a tenth of the way: from 0.2
        // towards 0.12 it goes to 0.192, then 0.1848, apart from growth added by GatherSpeed.
        _currentMaxSpeed = Lerp(_currentMaxSpeed, maxSpeed * share, rate * FrameTime());
        seconds -= FrameTime();
        co_await NextFrame();
    }
}

void Player::ChangeDepth(float to, float speed) {
    StartRoutine(DepthRoutine(to, speed));
}

Routine Player::DepthRoutine(float to, float speed) {
    const float direction = to < _rigidbody->Position().z ? -1 : 1;
    _rigidbody->SetConstraints(kBetweenLanes);
    // The way left is signed, so that a fast runner which steps right over the target stops as well.
    while ((to - _rigidbody->Position().z) * direction > kDepthTolerance) {
        // Adds to the command, so the sideways motion shares its clamp and fade, and a frozen
        // runner makes no headway until released.
        MovementCommand.z += direction * StepTime() * speed;
        co_await NextStep();
    }
    _rigidbody->SetConstraints(kInLane);
    // Closes the last gap: from 0 to 2 the loop may end at 1.95, or at 2.3 after an overshoot, and
    // z becomes 2.
    Object().SetPosition(With(Object().Position(), {.z = to}));
}

void Player::OnParachute(bool start, Ref<SceneObject> parachute, Ref<Spline> path, Vec3 movePoint) {
    if (IsDead) return;
    if (start) {
        IsFlying = true;
        Sibling<ParachuteController>()->OnParachuteStarted(parachute, maxSpeed, path, movePoint);
        VibrationController::Vibrate(VibrationType::ImpactLight);
    } else {
        _jumpController->OnParachuteEnd();
        IsFlying = false;
        VibrationController::Vibrate(VibrationType::ImpactLight);
        Face(kRight);
    }
}

void Player::OnIvy(Ref<SceneObject> ivyRoot, Ref<SceneObject> ivyHoldPoint, Ref<SceneObject> endPoint,
                   bool moveToEndPoint) {
    if (IsDead) return;
    UsingIvy = true;
    Sibling<IvyController>()->OnIvy(ivyRoot, ivyHoldPoint, endPoint, moveToEndPoint);
    _jumpController->OnIvy();
}

void Player::OnIvyEnded() {
    if (IsDead) return;
    UsingIvy = false;
    _jumpController->OnIvyEnded();
    // FaceMovement counts this down, about 15 steps of running, before the runner turns to its
    // movement again.
    lookTimer = kIvyLookTime;
    VibrationController::Vibrate(VibrationType::ImpactLight);
}

// --- Death and revive

bool Player::OnDead(Vec3 from) {
    if (!TryToDie()) return false;
    // Takes the runner's own height, so it turns towards the killer without tilting.
    Object().LookAt(With(from, {.y = Object().Position().y}));
    // Needs no undoing: a revive destroys this animator along with its model.
    animator_->SetRootMotion(true);
    animator_->SetTrigger(kDie);
    _rigidbody->SetVelocity({});
    if (AudioManager::Instance) AudioManager::Instance->PlayClip("Scream");
    return true;
}

bool Player::OnDead() {
    if (!TryToDie()) return false;
    // Turns metres per step into metres per second: 0.2 becomes 10. The speed is read now because
    // the next frozen step resets it to the base one.
    Sibling<RagdollController>()->ConvertToRagdoll(_currentMaxSpeed * kStepsPerSecond);
    StateMachine::Broadcast("PlayerRagdollDead");
    if (AudioManager::Instance) AudioManager::Instance->PlayClip("Scream");
    return true;
}

bool Player::TryToDie() {
    if (inTimeline_ || IsDead) return false;
    VibrationController::Vibrate(VibrationType::ImpactMedium);
    Log("DEAD!!!!");
    IsDead = true;
    return true;
}

void Player::Revive(Vec3 revivePosition) {
    // Modules let go first, so that Initialize has the last word on the body's speed and collision
    // mode.
    for (const Ref<ModuleController>& module : _modules) module->OnRevive();
    // The glide is no module, and would fly the revived runner on.
    Sibling<ParachuteController>()->OnRevive();
    Initialize();
    Object().SetPosition(revivePosition);
    Face(kRight);
    // A zipline rider still reaching for the cable has this collider switched off.
    Sibling<Collider>()->SetEnabled(true);
}

void Player::AssignModule(ModuleController& moduleController) {
    _modules.push_back(moduleController);
}

// --- Timelines

void Player::OnTimelineStarted() {
    // The frozen step leaves this parameter alone, so the run animation is stopped here.
    animator_->SetFloat(parameter::kSpeed, 0);
    _rigidbody->SetKinematic(true);
    _rigidbody->SetVelocity({});
    inTimeline_ = true;
    Log("Timeline Started");
}

void Player::OnTimelineEnded() {
    _rigidbody->SetKinematic(false);
    _rigidbody->SetVelocity({});
    Log("Timeline Ended");
    inTimeline_ = false;
    Move(kFullSpeedAhead);
}

void Player::AssignTimelineChain(ChainTimeline& chainTimeline) {
    _chainTimeline = chainTimeline;
    inTimeline_ = true;
    HasTimeline = true;
}

void Player::OnTimelineChainEnded() {
    _chainTimeline = nullptr;
    inTimeline_ = false;
    HasTimeline = false;
    // Gives the body back to physics in case OnTimelineStarted made it kinematic. Unlike
    // OnTimelineEnded, this adds no movement command, so the runner waits for one.
    _rigidbody->SetKinematic(false);
}

void Player::PlayChain(ChainTimeline::TimelineDirection timelineDirection) {
    if (HasTimeline && _chainTimeline) _chainTimeline->Play(timelineDirection);
}

}  // namespace game
