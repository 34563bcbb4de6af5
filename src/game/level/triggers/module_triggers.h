// The triggers that hand the runner to one of its rides, with the points and props that the level placed.
#pragma once

#include "game/level/trigger.h"

namespace game {

// Starts the zipline between its two points, and then stays shut until a revive.
class ZiplineTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    void OnRevive() override;

    Ref<SceneObject> FromPoint;
    Ref<SceneObject> EndPoint;
    // A runner that enters beyond it is too far along to catch the line. The entry still counts.
    bool hasMaxCatchPoint = false;
    Ref<SceneObject> maxCatchPoint;
};

}  // namespace game
