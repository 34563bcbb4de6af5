// The trigger that holds the runner on a point of its set piece until a tap throws it off.
#pragma once

#include "game/level/trigger.h"

namespace game {

class HoldJumpTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;
    void DrawMarkers(Markers& markers) const override;

private:
    Ref<SceneObject> snapPoint;  // where the runner is held; it may move
    float jumpPower = 0;         // of the air jump off it
    bool useIdleSpeed = false;   // the jump keeps the point's own motion
};

}  // namespace game
