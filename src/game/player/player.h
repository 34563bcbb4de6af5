// The runner. It runs along x by itself, answers taps, reacts to set pieces, dies and is revived.
// player.cpp has its body and its movement, player_reactions.cpp all that happens to it.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/shape.h"
#include "game/foundation/layers.h"
#include "game/level/chain_timeline.h"
#include "game/prelude.h"

namespace engine {
class AnimatorOverrideController;
}

namespace game {

class ColliderController;
class JumpController;
class ModuleController;
class ObsticleTrigger;
class SceneObjectData;
class Spline;

// The runner's speeds and its movement command are metres per physics step. Times this, they are velocities.
inline constexpr float kStepsPerSecond = 50;
// A command so long that the next step clamps it to the top speed.
inline constexpr Vec3 kFullSpeedAhead{10, 0, 0};

class Player final : public Component {
public:
    // What the next physics step is asked to move. The step clamps it, spends it and keeps most of it.
    Vec3 MovementCommand;
    // The obstacle that a tap would slide under.
    Ref<ObsticleTrigger> SlidableObsticle;
    // Hears every tap before the runner does.
    Listeners InputEvent;

    bool IsDead = false;
    bool IsBusy = false;  // a module moves the body
    bool BlockJump = false;
    bool HasActiveModule = false;
    bool CanKick = false;  // a dog that catches the runner is kicked away
    bool GameStarted = false;
    bool HasTimeline = false;  // a timeline chain holds the runner

    float lookTimer = 0;  // seconds for which it does not turn to face its movement
    float moveTimer = 0;  // seconds for which it is frozen

    // That of the current model, which every revive replaces.
    Ref<engine::Animator> Animator() const { return animator_; }
    bool InTimeline() const { return inTimeline_; }
    // The base top speed, `maxSpeed`.
    float Speed() const { return maxSpeed; }

    // --- Body and movement

    // Puts on a new model of the selected character, and forgets whatever it was doing.
    void Initialize();
    void Move(Vec3 offset) { MovementCommand += offset; }
    void ResetMovementCommand() { MovementCommand = {}; }
    void ResetAcceleration() { _currentMaxSpeed = maxSpeed; }
    void SetCurrentSpeed(float maxSpeedPerc) { _currentMaxSpeed = maxSpeed * maxSpeedPerc; }

    // --- Taps and turns

    void OnInput();
    void Jump(bool force);
    void TurnBack();
    // Turns back if it runs against the x of `look`.
    void Turn(Vec3 look);

    // --- Set pieces

    void OnTrampoline(float jumpForce);
    void OnObstacle();
    void DisableObstacleEffect();
    void OnBoost();
    void ChangeDepth(float to, float speed);
    // Begins a glide along the path, or ends it; the parachute opens once the runner passes the move point.
    void OnParachute(bool start, Ref<SceneObject> parachute, Ref<Spline> path, Vec3 movePoint);
    // Swings the runner on a vine about its root; the next tap lets go.
    void OnIvy(Ref<SceneObject> ivyRoot, Ref<SceneObject> ivyHoldPoint, Ref<SceneObject> endPoint,
               bool moveToEndPoint);
    void OnIvyEnded();

    // --- Death and revive. Both deaths answer whether the runner died just now.

    // An animated death, facing the killer.
    bool OnDead(Vec3 from);
    // A ragdoll death.
    bool OnDead();
    void Revive(Vec3 revivePosition);
    // The module is reset by every revive from now on.
    void AssignModule(ModuleController& moduleController);

    // --- Timelines

    void OnTimelineStarted();
    void OnTimelineEnded();
    // The chain's link holds the runner until the chain ends.
    void AssignTimelineChain(ChainTimeline& chainTimeline);
    void OnTimelineChainEnded();
    // Plays that side of the current link, if a chain holds the runner.
    void PlayChain(ChainTimeline::TimelineDirection timelineDirection);

    void Describe(FieldTable& table) override;
    void OnLoaded() override;
    // With showPreview: a unit cube under the runner's feet, where the ground should be, and the preview
    // shape on the runner.
    void DrawMarkers(Markers& markers) const override;

private:
    void OnStart() override;
    void OnStep() override;

    void ClearState();
    void PutOnModel();
    void Face(Vec3 direction);

    bool IsFrozen() const;
    std::optional<RayHit> ProbeAhead() const;
    void Run();
    void GatherSpeed();
    void MoveOverGround();
    void CheckSliding(Ref<Collider> collider);
    void FaceMovement();
    void HangOnWall();
    void StopAtBlock();
    void Halt();
    void SetFacingWall(bool facingWall);
    void ShowTopSpeed();

    void JumpOffSlide();
    void SlideObsticle();
    bool TryToDie();

    Routine DelayedPushRoutine();
    Routine SlideRoutine();
    Routine ObstacleRoutine();
    Routine BoostRoutine();
    Routine EaseTopSpeed(float share, float rate, float seconds);
    Routine DepthRoutine(float to, float speed);

    float maxSpeed = 0;
    float maxBoostedSpeed = 0;            // the most that the top speed grows to on the ground
    float acceleration = 0;               // the top speed's growth per second of running
    float hangingWallGoingDownSpeed = 0;  // the share of its fall that a hanging runner keeps each step
    Ref<SceneObjectData> selectedCharacterData;
    Ref<AnimatorOverrideController> animatorOverrideController;
    bool showPreview = false;
    ShapeKind previewMesh = ShapeKind::Capsule;  // drawn at the runner with showPreview

    Ref<RigidBody> _rigidbody;
    Ref<JumpController> _jumpController;
    Ref<ColliderController> _colliderController;
    Ref<engine::Animator> animator_;
    std::vector<Ref<ModuleController>> _modules;
    Ref<ChainTimeline> _chainTimeline;
    RoutineHandle _obsticleRoutine;

    float _currentMaxSpeed = 0;
    LayerMask mask = kCourseMask;  // what the probes see
    bool _isSliding = false;
    bool _facingWall = false;
    bool inTimeline_ = false;
    bool IsFlying = false;
    bool UsingIvy = false;
    bool SlidingObsticle = false;
};

}  // namespace game
