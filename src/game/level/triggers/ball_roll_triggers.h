// The set piece of a ball that rolls along the course, which the runner rides until it jumps off or the ball
// bursts.
#pragma once

#include <cstdint>

#include "game/level/trigger.h"

namespace engine {
class Template;
}

namespace game {

// The ball is a child of this trigger, which slides it along +x and spins it until the runner gets there. The
// ball then rolls by itself, and bursts once it is past the pop point.
//
// A revive puts the ball back where it started, still and whole, but leaves this trigger where the runner met
// it, and at rest.
class BallRollTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnRevive() override;
    void OnFrame() override;

    // Runs on through revives, once for each entry.
    Routine PopRoutine();

    Ref<SceneObject> ballTransform;
    float radius = 0;  // of the ball, in metres
    Ref<SceneObject> ballCatchPoint;
    Ref<engine::Template> popParticle;
    Ref<SceneObject> popPoint;
    bool move = false;
    float speed = 0;        // metres per second
    float rotateSpeed = 0;  // degrees per second, about the ball's own up axis
    int32_t id = 0;         // tells this ball's burst from another's

    Vec3 ballPos;
};

}  // namespace game
