// The water mill: a wheel that turns by itself, with cabins that hang upright from it, and a zone that hands
// the runner to the wheel.
#pragma once

#include <vector>

#include "game/level/trigger.h"

namespace game {

// Fires once until the next revive, whatever its keys or triggerOnce say.
class WaterMillTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    void OnStep() override;
    void OnRevive() override;

    Ref<SceneObject> waterMill;  // turns about its own forward axis
    float speed = 0;             // degrees per second; a positive speed turns the wheel's +x towards its -y
    std::vector<Ref<SceneObject>> catchPoints;
    std::vector<Ref<SceneObject>> cabins;  // kept upright in the world
};

}  // namespace game
