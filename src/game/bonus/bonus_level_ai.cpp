#include "game/bonus/bonus_level_ai.h"

#include "engine/audio/audio_source.h"
#include "engine/content/field_table.h"
#include "engine/physics/physics.h"
#include "game/bonus/bonus_level_ai_input.h"
#include "game/foundation/data_asset.h"
#include "game/level/triggers/obsticle_trigger.h"
#include "game/level/triggers/runner_triggers.h"
#include "game/player/ragdoll_controller.h"

namespace game {
namespace {

// Nearer than this across the ground, the rival has arrived.
constexpr float kArrived = 0.1f;           // metres
constexpr float kLeastMovement = 0.01f;    // metres per physics step; below it a command moves nothing
constexpr float kCommandKept = 0.8f;       // the share of a command left after its step
constexpr float kSlowedShare = 0.75f;      // of MovementSpeed, once an obstacle has been hit
constexpr float kLandingDelay = 0.1f;      // seconds after a jump before the ground counts
constexpr float kLandingRayHeight = 1;     // metres above the feet
constexpr float kLandingRayLength = 1.1f;  // metres, so the ground may lie a little below the feet
constexpr Vec3 kUp{0, 1, 0};

constexpr ParameterId kJump{"Jump"};
constexpr ParameterId kLand{"Land"};
constexpr ParameterId kHit{"Hit"};

}  // namespace

void BonusLevelAI::OnWake() {
    rigidbody = Sibling<RigidBody>();
    collider = Sibling<CapsuleCollider>();
    currentMaxSpeed = MovementSpeed;
}

// A model made for the menus may bring its own listener, and a scene hears through one only.
void BonusLevelAI::OnStart() {
    if (const Ref<AudioListener> listener = Animator->Object().Get<AudioListener>()) listener->Destroy();
    Sibling<RagdollController>()->Initialize(*Animator);
}

void BonusLevelAI::StartRunning() {
    targetPos = TargetPosition->Position();
    if (running) return;
    running = true;
    runningRoutine = StartRoutine(Running());
}

// Reads the target each frame, so that a later start moves where it runs to.
Routine BonusLevelAI::Running() {
    while (true) {
        Vec3 toTarget = targetPos - Object().Position();
        toTarget.y = 0;
        if (Length(toTarget) < kArrived || GameEndedData->Data()) {
            Animator->SetFloat(speedHash, 0);
            co_return;
        }
        movementCommand += Normalized(toTarget) * Acceleration * FrameTime();
        co_await NextFrame();
    }
}

void BonusLevelAI::OnStep() {
    movementCommand = ClampLength(movementCommand, currentMaxSpeed);
    const float length = Length(movementCommand);
    if (length <= kLeastMovement) return;
    rigidbody->MoveTo(rigidbody->Position() + movementCommand);
    rigidbody->SetRotation(Quat::Facing(movementCommand));
    Animator->SetFloat(speedHash, length / currentMaxSpeed);
    movementCommand *= kCommandKept;
}

void BonusLevelAI::Jump() {
    if (!isLanded) return;
    Animator->SetTrigger(kJump);
    rigidbody->AddForce(JumpForce * kUp);
    isLanded = false;
    StartRoutine(Landing());
}

Routine BonusLevelAI::Landing() {
    co_await Seconds(kLandingDelay);
    while (!Use<Physics>().CastRay(Object().Position() + kLandingRayHeight * kUp, -kUp, kLandingRayLength,
                                   walkableLayer)) {
        co_await NextFrame();
    }
    isLanded = true;
    Animator->SetTrigger(kLand);
}

// Every obstacle slows it to the same share of its own speed: a second one changes nothing.
void BonusLevelAI::OnObstacle() {
    currentMaxSpeed = kSlowedShare * MovementSpeed;
    Animator->SetTrigger(kHit);
}

void BonusLevelAI::Die() {
    if (const Ref<AudioSource> cry = Sibling<AudioSource>()) cry->Play();
    runningRoutine.Stop();
    Sibling<RagdollController>()->ConvertToRagdoll(MovementSpeed);
}

void BonusLevelAI::OnOverlapBegan(Collider& other) {
    const SceneObject& touched = other.Object();
    if (const Ref<BonusLevelAIInput> zone = touched.Get<BonusLevelAIInput>()) {
        if (zone->IsFor(*this)) Jump();
    } else if (touched.Get<ObsticleTrigger>()) {
        OnObstacle();
    } else if (touched.Get<RagdollDeadTrigger>()) {
        Die();
    }
}

void BonusLevelAI::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("Animator", Animator);
    table.Field("MovementSpeed", MovementSpeed);
    table.Field("Acceleration", Acceleration);
    table.Field("JumpForce", JumpForce);
    table.Required("TargetPosition", TargetPosition);
    table.Required("GameEndedData", GameEndedData);
    table.State("movementCommand", movementCommand);
    table.State("isLanded", isLanded);
    table.State("targetPos", targetPos);
    table.State("running", running);
    table.State("currentMaxSpeed", currentMaxSpeed);
}

}  // namespace game
