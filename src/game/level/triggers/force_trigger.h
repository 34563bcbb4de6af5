// Pushes whoever enters, or the bones of its ragdoll: once, or for as long as they stay within its bounds.
#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/physics/rigid_body.h"
#include "game/level/trigger.h"

namespace game {

class ForceTrigger final : public Trigger {
public:
    static bool CheckBoundings(Vec3 min, Vec3 max, Vec3 position) {
        return Bounds{min, max}.Contains(position);
    }

    // One push for each body of the last entrant.
    void ApplyForce();

    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    void OnRevive() override;

    void CollectBodies(const SceneObject& entrant);
    void Splash(const SceneObject& entrant) const;
    void KeepPushing();
    Routine ForceRoutine();
    // False when there are none.
    bool PushThoseInBounds();

    Vec3 force;
    bool applyToRagdoll = false;
    bool applyContinious = false;
    bool useColliderBounds = false;
    Vec3 minBounds;
    Vec3 maxBounds;
    float sleepTimer = 0;  // seconds without a body in bounds after which the pushing ends
    Ref<Template> WaterSplash;

    std::vector<Ref<RigidBody>> rigidbodies;
    RoutineHandle routine;
};

}  // namespace game
