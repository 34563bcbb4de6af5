// The trigger that seats the runner on a rocking horse, and puts the horse back upright at a revive.
#pragma once

#include "game/level/trigger.h"

namespace game {

class HorseJumpTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnRevive() override;

    Ref<SceneObject> Joint;  // the horse's pivot, which rocks about its local up axis
    Ref<SceneObject> sitPoint;
    // Where the joint stood when the scene started.
    Vec3 jointPosition;
    Quat jointRotation;
};

}  // namespace game
