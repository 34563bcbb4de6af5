/*
 * Builds the runner's body and moves it once per physics step. A step drops the movement command
 * while the runner is frozen; otherwise it clamps the command to the current top speed, probes
 * ahead with up to two rays, and then runs, hangs on a wall or stops. What a run leaves of the
 * command fades over the following steps unless something renews it. The top speed is shared with
 * the stumble and boost routines in player_reactions.cpp. Initialize has to come before the first
 * step, since it supplies the animator.
 */
#include "game/player/player.h"

#include "engine/animation/animator_controller.h"
#include "engine/content/field_table.h"
#include "engine/render/markers.h"
#include "game/foundation/data_asset.h"
#include "game/foundation/layers.h"
#include "game/foundation/vector_extensions.h"
#include "game/foundation/vibration_controller.h"
#include "game/level/triggers/obsticle_trigger.h"
#include "game/player/animator_parameters.h"
#include "game/player/collider_controller.h"
#include "game/player/jump_controller.h"
#include "game/player/ragdoll_controller.h"

namespace game {
namespace {

using Vector3Extensions::With;

// At 50 steps per second this is 1 metre per second.
constexpr float kLeastCommand = 0.02f;  // metres per step; anything less is standing still
// A command of 0.2 that nothing renews goes to 0.18, 0.162 and so on, and drops below the least
// command after 22 steps.
constexpr float kCommandKept = 0.9f;    // share per step

constexpr float kProbeHeights[] = {1.0f / 3, 1};  // metres above the feet
constexpr float kProbeReach = 0.4f;               // metres beyond the step
constexpr float kSnapRayHeight = 1;               // metres above the feet
// From 1 metre above the feet this reaches 0.15 metres below them, so ground may fall away by that
// much in a step and still be followed.
constexpr float kSnapRayLength = 1.15f;           // metres

constexpr ParameterId kFacingWall{"FacingWall"};

}  // namespace

void Player::OnStart() {
    _rigidbody = Sibling<RigidBody>();
    _jumpController = Sibling<JumpController>();
    _colliderController = Sibling<ColliderController>();
    ResetAcceleration();
}

// --- Initialisation

void Player::Initialize() {
    if (animator_) animator_->Object().Destroy();
    // A boost or stumble left running would go on writing the top speed that ClearState resets.
    StopAllRoutines();
    ClearState();
    PutOnModel();

    // This may run before the runner has started.
    _rigidbody = Sibling<RigidBody>();
    _rigidbody->SetKinematic(false);
    // A ride that held the body made it discrete, and a revive cuts the ride short before its hand-back.
    _rigidbody->SetCollisionDetection(Detection::Continuous);
    _rigidbody->SetVelocity({});
    Face(kRight);
    if (animatorOverrideController) animator_->SetController(animatorOverrideController);
}

void Player::ClearState() {
    // SlidingObsticle has to be cleared here, because Initialize has just stopped the routine that
    // would have cleared it.
    BlockJump = CanKick = SlidingObsticle = IsBusy = IsFlying = UsingIvy = IsDead = false;
    lookTimer = moveTimer = 0;
    SlidableObsticle = nullptr;
    ResetAcceleration();
}

void Player::PutOnModel() {
    const Template& character = *selectedCharacterData->Data();
    const SceneObject& model = character.Instantiate(Object().Position(), Object().Rotation(), Object());
    animator_ = model.Get<engine::Animator>();
    // Both controllers get the new animator, as the one from the previous model has been destroyed
    // with it.
    Sibling<RagdollController>()->Initialize(*animator_);
    Sibling<JumpController>()->Initialize(*animator_);
}

void Player::Face(Vec3 direction) {
    Object().LookAt(Object().Position() + direction);
}

// --- The movement step

void Player::OnStep() {
    if (IsFrozen()) {
        moveTimer -= StepTime();
        ResetAcceleration();
        // Offsets added during the freeze are thrown away, so the runner does not lurch when it
        // ends.
        ResetMovementCommand();
        return;
    }

    MovementCommand = ClampLength(MovementCommand, _currentMaxSpeed);
    if (Length(MovementCommand) < kLeastCommand) {
        Halt();
        ShowTopSpeed();
        return;
    }

    const std::optional<RayHit> ahead = ProbeAhead();
    // A slope counts as a clear way: the ground ray in MoveOverGround lifts the runner onto it.
    if (!ahead || ahead->collider->Object().HasTag(kSlopeTag)) {
        // A runner still rising along a wall goes to StopAtBlock instead, and can hang once its
        // vertical speed is zero or below.
        Run();
    } else if (ahead->collider->Object().Layer() == kWallLayer && _rigidbody->Velocity().y <= 0) {
        HangOnWall();
    } else {
        StopAtBlock();
    }
    ShowTopSpeed();
    MovementCommand *= kCommandKept;
}

bool Player::IsFrozen() const {
    return IsDead || inTimeline_ || IsFlying || UsingIvy || IsBusy || moveTimer > 0;
}

// The command's x keeps its sign, so a runner heading for -x feels less far ahead.
std::optional<RayHit> Player::ProbeAhead() const {
    for (const float height : kProbeHeights) {
        // With a command of 0.2 the ray is 0.6 metres long; with -0.2 it is 0.2 metres. The lower
        // ray is cast first and its hit wins.
        const auto hit = Use<Physics>().CastRay(Object().Position() + kUp * height, Object().Forward(),
                                                MovementCommand.x + kProbeReach, mask, Triggers::Ignore);
        if (hit) return hit;
    }
    return std::nullopt;
}

void Player::Run() {
    SetFacingWall(false);
    // The command is already clamped, so speed gained here counts from the next step.
    GatherSpeed();
    MoveOverGround();
    animator_->SetFloat(parameter::kSpeed, Length(MovementCommand) / maxSpeed);
    FaceMovement();
}

// Speed is gained, and a boost kept, only on the ground.
void Player::GatherSpeed() {
    if (_jumpController->isJumped()) {
        ResetAcceleration();
    } else {
        _currentMaxSpeed = std::min(_currentMaxSpeed + StepTime() * acceleration, maxBoostedSpeed);
    }
}

// Unless it has jumped, the runner keeps its feet on ground that rises or falls away.
void Player::MoveOverGround() {
    const Vec3 target = _rigidbody->Position() + MovementCommand;
    std::optional<RayHit> ground;
    if (!_jumpController->isJumped()) {
        ground = Use<Physics>().CastRay(target + kUp * kSnapRayHeight, kDown, kSnapRayLength, mask);
    }
    CheckSliding(ground ? ground->collider : nullptr);
    _rigidbody->MoveTo(ground ? ground->point : target);
}

void Player::CheckSliding(Ref<Collider> collider) {
    const bool slides = (collider && collider->Object().HasTag(kSliderTag)) || _colliderController->Sliding;
    if (!slides) {
        _isSliding = false;
        animator_->SetBool(parameter::kIsSliding, false);
    } else if (!_isSliding) {
        animator_->SetBool(parameter::kIsSliding, true);
        _isSliding = true;
        VibrationController::Vibrate(VibrationType::ImpactLight);
    }
}

void Player::FaceMovement() {
    if (lookTimer <= 0) {
        Face(MovementCommand);
        return;
    }
    lookTimer -= StepTime();
    // Levels the command as the hold runs out, so that the next step's Face does not tilt the
    // runner.
    if (lookTimer <= 0) MovementCommand.y = 0;
}

void Player::HangOnWall() {
    // After a change of model _facingWall can still be true while the new animator's flag is not
    // set, so both are checked.
    if (!_facingWall || !animator_->GetBool(kFacingWall)) {
        SetFacingWall(true);
        Log("Facing started");
    }
    MovementCommand.y = 0;
    if (lookTimer < 0) Face(MovementCommand);
    _rigidbody->MoveTo(_rigidbody->Position() + MovementCommand);

    const Vec3 velocity = _rigidbody->Velocity();
    // The vertical speed is zero or below here. With a share of 0.8 a fall of 5 becomes 4, then
    // 3.2, apart from what gravity adds.
    _rigidbody->SetVelocity(With(velocity, {.y = velocity.y * hangingWallGoingDownSpeed}));
    Halt();
}

void Player::StopAtBlock() {
    if (const float rise = _rigidbody->Velocity().y; rise > 0) Log(rise);
    SetFacingWall(false);
    Halt();
}

void Player::Halt() {
    ResetMovementCommand();
    animator_->SetFloat(parameter::kSpeed, 0);
    ResetAcceleration();
}

void Player::SetFacingWall(bool facingWall) {
    _facingWall = facingWall;
    animator_->SetBool(kFacingWall, facingWall);
}

void Player::ShowTopSpeed() {
    animator_->SetFloat(parameter::kRunSpeed, _currentMaxSpeed / maxSpeed);
}

// --- Content

void Player::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("maxSpeed", maxSpeed);
    table.Required("maxBoostedSpeed", maxBoostedSpeed);
    table.Field("acceleration", acceleration);
    table.Required("selectedCharacterData", selectedCharacterData);
    table.Field("hangingWallGoingDownSpeed", hangingWallGoingDownSpeed);
    table.Field("animatorOverrideController", animatorOverrideController);
    table.Field("showPreview", showPreview);
    table.Field("previewMesh", previewMesh);

    table.State("MovementCommand", MovementCommand);
    table.State("SlidableObsticle", SlidableObsticle);
    table.State("IsDead", IsDead);
    table.State("IsBusy", IsBusy);
    table.State("BlockJump", BlockJump);
    table.State("HasActiveModule", HasActiveModule);
    table.State("CanKick", CanKick);
    table.State("GameStarted", GameStarted);
    table.State("InTimeline", inTimeline_);
    table.State("HasTimeline", HasTimeline);
    table.State("IsFlying", IsFlying);
    table.State("UsingIvy", UsingIvy);
    table.State("SlidingObsticle", SlidingObsticle);
    table.State("_currentMaxSpeed", _currentMaxSpeed);
    table.State("_isSliding", _isSliding);
    table.State("_facingWall", _facingWall);

    table.Operation("OnTimelineStarted", this, &Player::OnTimelineStarted);
    table.Operation("OnTimelineEnded", this, &Player::OnTimelineEnded);
    table.Operation("PlayChain", this, &Player::PlayChain);
}

void Player::DrawMarkers(Markers& markers) const {
    if (!showPreview) return;
    // The centre lies half a metre down, so the top face of the cube is level with the feet.
    markers.Box(Object().Position() + kDown * 0.5f, kOne, Color{1, 0, 0, 1});
    markers.Solid(previewMesh, Object().Position(), kOne, Color{0, 1, 0, 1}, Object().Rotation());
}

void Player::OnLoaded() {
    // Run and ShowTopSpeed divide by maxSpeed.
    if (maxSpeed <= 0) throw ContentError("expected a maxSpeed above 0");
}

}  // namespace game
