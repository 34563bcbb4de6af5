// The set piece that hands the runner a balloon to float down on.
#pragma once

#include "game/level/trigger.h"

namespace engine {
class Animator;
}

namespace game {

// The balloon rides away with the runner; a revive hangs it back under this trigger, where it was at the
// start.
class BalloonTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    void OnStart() override;
    void OnRevive() override;

    // Shares of the runner's falling and forward speed that it keeps at each physics step, 0 to 1.
    float verticalLoweringSpeed = 0;
    float horizontalLoweringSpeed = 0;
    Ref<SceneObject> baloon;
    Ref<engine::Animator> animator;  // the balloon's

    Vec3 baloonPos;
};

}  // namespace game
