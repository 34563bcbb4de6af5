// A rival of the bonus level: it waits until the bonus runner passes its start trigger, then runs for its
// target point, jumps in the jump zones meant for it, is slowed for good by the first obstacle that it
// touches, and tumbles as a ragdoll when it touches a death trigger or the runner.
#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "game/foundation/layers.h"
#include "game/prelude.h"

namespace game {

class BoolData;

class BonusLevelAI final : public Component, public ContactListener {
public:
    Ref<engine::Animator> Animator;
    float MovementSpeed = 1;  // metres per physics step at most
    float Acceleration = 1;   // metres of command per second while it runs
    float JumpForce = 100;    // newtons for one physics step
    Ref<SceneObject> TargetPosition;
    Ref<BoolData> GameEndedData;  // true once the bonus run has ended

    // Takes the target's position as it is now. Only the first call sets it running.
    void StartRunning();
    void Die();
    void OnObstacle();
    // Only from the ground.
    void Jump();
    // Adds to what the next physics step moves.
    void Move(Vec3 movement) { movementCommand += movement; }

    bool IsRunning() const { return runningRoutine.IsRunning(); }
    bool IsLanded() const { return isLanded; }
    float CurrentMaxSpeed() const { return currentMaxSpeed; }
    Vec3 MovementCommand() const { return movementCommand; }

    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnStep() override;
    void OnOverlapBegan(Collider& other) override;

    Routine Running();
    Routine Landing();

    Vec3 movementCommand;
    Ref<RigidBody> rigidbody;
    ParameterId speedHash{"Speed"};
    bool isLanded = true;
    Ref<CapsuleCollider> collider;
    LayerMask walkableLayer = kGroundMask;  // what the landing ray stands on
    Vec3 targetPos;
    bool running = false;
    RoutineHandle runningRoutine;
    float currentMaxSpeed = 1;
};

}  // namespace game
