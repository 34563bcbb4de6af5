// The set piece of a rope: it hands the runner the rope's two ends.
#pragma once

#include "game/level/trigger.h"

namespace game {

// A rope whose end is higher than its start is climbed; any other is slid down.
class RopeTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    // Puts the trigger at its target depth, keeping x and y.
    void SetDepth();

    void Describe(FieldTable& table) override;

private:
    Ref<SceneObject> from;
    Ref<SceneObject> end;
    Ref<SceneObject> ropePin;  // optional: shown as the ride begins, and left so
    float TargetDepth = 0;
};

}  // namespace game
