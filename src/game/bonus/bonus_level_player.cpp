#include "game/bonus/bonus_level_player.h"

#include "engine/content/field_table.h"
#include "engine/physics/physics.h"

namespace game {
namespace {

// Below this length a command moves nothing, and is kept as it is.
constexpr float kLeastMovement = 0.01f;   // metres per physics step
constexpr float kCommandKept = 0.8f;      // the share of a command left after its step
constexpr float kLandingDelay = 0.1f;     // seconds after a jump before the ground counts
constexpr float kLandingRayShare = 1.1f;  // of the capsule's radius, from that radius above the feet
constexpr Vec3 kUp{0, 1, 0};

constexpr ParameterId kJump{"Jump"};

}  // namespace

void BonusLevelPlayer::OnWake() {
    rigidbody = Sibling<RigidBody>();
    collider = Sibling<CapsuleCollider>();
}

void BonusLevelPlayer::OnStep() {
    movementCommand = ClampLength(movementCommand, MovementSpeed);
    if (Length(movementCommand) <= kLeastMovement) return;
    rigidbody->MoveTo(rigidbody->Position() + movementCommand);
    Animator->SetFloat(speedHash, Length(movementCommand) / MovementSpeed);
    movementCommand *= kCommandKept;
}

void BonusLevelPlayer::Jump() {
    if (!isLanded) return;
    Animator->SetTrigger(kJump);
    rigidbody->AddForce(JumpForce * kUp);
    isLanded = false;
    StartRoutine(LandingRoutine());
}

Routine BonusLevelPlayer::LandingRoutine() {
    co_await Seconds(kLandingDelay);
    const float radius = collider->Radius();
    while (!Use<Physics>().CastRay(Object().Position() + Vec3{0, radius, 0}, -kUp, kLandingRayShare * radius,
                                   walkableLayer)) {
        co_await NextFrame();
    }
    isLanded = true;
}

void BonusLevelPlayer::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Required("Animator", Animator);
    table.Field("MovementSpeed", MovementSpeed);
    table.Field("Acceleration", Acceleration);
    table.Field("JumpForce", JumpForce);
    table.State("isLanded", isLanded);
    table.State("movementCommand", movementCommand);
}

}  // namespace game
