// The set piece of a hanging vine: it hands the runner the vine to swing on.
#pragma once

#include "game/level/trigger.h"

namespace game {

// The vine as it hangs is hidden while the runner has it; a revive shows it again and puts the grab piece
// back where it hung at the start.
class IvyTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnRevive() override;

    Ref<SceneObject> root;        // what the runner swings about
    Ref<SceneObject> catchPoint;  // the grab piece, which goes into the runner's paw
    Ref<SceneObject> visualPin;   // the vine as it hangs before the ride
    Ref<SceneObject> endPoint;    // how far from the root a slide down the vine ends
    bool moveToEndPoint = false;
    Vec3 catchPointPosition;  // where the grab piece hung when the scene started
};

}  // namespace game
