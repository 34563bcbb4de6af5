// The set pieces that hand the runner to its wall runs: one along a wall beside the course, one up a wall
// ahead.
#pragma once

#include "game/level/trigger.h"

namespace game {

// Carries the runner from the height at which it begins to fall, in the direction from `fromPoint` to
// `endPoint`, and lets it go near `endPoint`.
class WallRunTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    Ref<SceneObject> fromPoint;
    Ref<SceneObject> endPoint;
    bool JumpOnEnd = true;  // the runner leaves the wall with a jump, not just a push
};

// Sends the runner up the wall that it runs against.
class VerticalRunTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
};

}  // namespace game
