// The set piece of a climbing wall: it hands the runner its hold, and the holds that the paws reach for.
#pragma once

#include "game/level/trigger.h"

namespace game {

// Each limb whose flag is on reaches for its target while the runner hangs; with no flag on it hangs as its
// animation poses it.
class WallClimbTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;
    // The hold, and the targets of the limbs that reach for one; not the zone.
    void DrawMarkers(Markers& markers) const override;

private:
    Ref<SceneObject> grabPos;
    bool autoJump = true;  // the runner jumps off as soon as it holds on, without waiting for a tap
    float jumpForce = 1;   // of the runner's own jump
    bool useLeftHand = false;
    Ref<SceneObject> leftHand;
    bool useRightHand = false;
    Ref<SceneObject> rightHand;
    bool useleftFoot = false;
    Ref<SceneObject> leftFoot;
    bool useRightFoot = false;
    Ref<SceneObject> rightFoot;
};

}  // namespace game
