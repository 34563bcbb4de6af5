// A zone that limits how fast the runner's body may move along each axis, from its entry until another such
// zone sets new limits or a revive ends them.
#pragma once

#include "game/level/trigger.h"

namespace game {

class VelocityLimitTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    // Metres a second either way along each axis; 0 leaves an axis free, so all three 0 end an earlier limit.
    Vec3 Limits;
};

}  // namespace game
