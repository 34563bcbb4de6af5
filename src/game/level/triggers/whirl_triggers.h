// The whirl: a chain of poles that spin by themselves, and a zone that hangs the runner on the nearest of
// them.
#pragma once

#include <vector>

#include "game/level/trigger.h"
#include "game/player/modules/whirl_controller.h"

namespace game {

// Every accepted entry switches `deadTrigger` off, and a revive leaves it off: a scene that revives the
// runner before the whirl switches it on again from its ReviveManager's OnRevive list.
class WhirlTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    void OnFrame() override;

    std::vector<Whirl> whirls;  // in chain order
    float radius = 0;
    float speed = 0;  // degrees per second, times each pole's TurnWay
    Ref<SceneObject> deadTrigger;
};

}  // namespace game
