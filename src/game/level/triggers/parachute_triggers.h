// The trigger that hands the runner a parachute and the path to glide along.
#pragma once

#include "game/level/trigger.h"

namespace game {

class Spline;

// It acts on every entry, locked or spent, and then stays shut until a revive.
class ParachuteTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;
    // Where the parachute opens, drawn over the zone.
    void DrawMarkers(Markers& markers) const override;

private:
    void OnRevive() override;

    bool isStart = true;  // false ends the glide
    Ref<SceneObject> parachute;
    Ref<Spline> spline;
    Ref<SceneObject> movePoint;  // where the parachute opens
};

}  // namespace game
