// A crocodile that swims at whoever falls into its pond, and the pond's trigger that sets it off.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/level/trigger.h"

namespace game {

// It swims flat across the water towards its quarry and snaps once near enough. It never leaves the pond: a
// stroke that would take it out is not made, though it still turns to follow. A revive only stops it, where
// it is and with its animator as it was.
class Crocodile final : public Component {
public:
    // Replaces any chase under way.
    void MoveToPlayer(Ref<SceneObject> chase, Bounds bounds);

    bool IsChasing() const { return routine.IsRunning(); }

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnRevive();
    Routine Chase(Ref<SceneObject> chase, Bounds bounds);

    float moveSpeed = 0;  // metres per second

    Ref<RigidBody> rigidbody;
    Ref<Animator> animator;
    RoutineHandle routine;
};

// The pond itself: its collider is both what sets the crocodiles off and the water they keep to. A rival of
// the bonus level sets them off as well as the runner.
class CrocodileTrigger final : public Trigger {
public:
    bool isPlayerOnlyTrigger() const override { return false; }
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    std::vector<Ref<Crocodile>> crocodiles;
};

}  // namespace game
