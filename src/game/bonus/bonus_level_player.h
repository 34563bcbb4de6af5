// The bonus level's runner: a body that goes where its movement command takes it, one physics step at a time,
// and jumps from the ground. BonusLevelControl steers it along the lanes.
#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/foundation/layers.h"
#include "game/prelude.h"

namespace game {

class BonusLevelPlayer final : public Component {
public:
    Ref<engine::Animator> Animator;
    float MovementSpeed = 1;  // metres per physics step at most
    float Acceleration = 1;   // not used
    float JumpForce = 100;    // newtons for one physics step

    // Adds to what the next physics step moves.
    void Move(Vec3 movement) { movementCommand += movement; }
    // Only from the ground.
    void Jump();
    void Attack() {}

    bool IsLanded() const { return isLanded; }
    Vec3 MovementCommand() const { return movementCommand; }

    void Describe(FieldTable& table) override;

private:
    void OnWake() override;
    void OnStep() override;
    Routine LandingRoutine();

    Vec3 movementCommand;
    Ref<RigidBody> rigidbody;
    ParameterId speedHash{"Speed"};
    bool isLanded = true;
    Ref<CapsuleCollider> collider;
    LayerMask walkableLayer = kGroundMask;  // what the landing ray stands on
};

}  // namespace game
