// The triggers that put the runner on a bicycle and take it off again, and put the bike back at a revive.
#pragma once

#include "game/level/trigger.h"

namespace game {

// A start trigger hands its bike over, an end trigger ends whatever ride is on. Both act on every entry,
// locked or spent.
class BikeTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    // Puts the bike back under this trigger's parent, where it stood when the scene began, and at rest. Its
    // collider is left as the ride left it: off, if the runner still carried the bike.
    void OnRevive() override;

    bool startCycling = false;
    Ref<SceneObject> Bike;            // a start trigger's
    Ref<SceneObject> movePoint;       // where the runner gets on
    bool isHorizontal = false;        // a looping ride
    bool isDroppable = false;         // handed on; the ride itself says when a tap may get off
    Ref<SceneObject> droppablePoint;  // optional: a tap gets off only beyond it

    Vec3 bikePosition;
    Quat bikeRotation;
};

}  // namespace game
