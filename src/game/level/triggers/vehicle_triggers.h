// The trigger that seats the runner in a vehicle and sends it off towards its explode point.
#pragma once

#include <vector>

#include "game/level/trigger.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace game {

// The vehicle is left where the ride leaves it: a revive does not put it back.
class VehicleTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    Ref<RigidBody> vehicle;
    Ref<Animator> vehicleAnimator;  // told to "Play" as the ride starts
    Ref<ParticleSystem> explosionParticle;
    Ref<SceneObject> sitPosition;
    Ref<SceneObject> explodePosition;
    Ref<SceneObject> minJumpPoint;
    float accleration = 0;  // metres per second, gained each second
    float topSpeed = 0;     // metres per second
    // The runner passes through these from its entry on.
    std::vector<Ref<Collider>> colliders;
};

}  // namespace game
