// The set pieces that put the runner on hammocks: a swing, and a row of hammocks that rock by themselves.
#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "game/level/trigger.h"

namespace game {

// Seats the runner in its hammock, which a revive hangs straight again.
class SwingTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnRevive() override;

    Ref<SceneObject> Hammock;  // turns about its own x axis
    Ref<SceneObject> HammockSitPosition;
    Quat hammockRot;  // the hammock's rotation at the start
};

// Rocks its hammocks from the start, each against its neighbours, and stands the runner on the first of them.
// Its keys are only tested at an entry, and a revive leaves it as it is: once spent, it stays spent.
class HammockPlatformTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;
    void OnLoaded() override;

private:
    void OnStart() override;

    // Each rocks about its own z axis from its rest, which is its parent's pose.
    std::vector<Ref<SceneObject>> hammocks;
    // The runner's stops, in order. They need not be on the rocking hammocks.
    std::vector<Ref<SceneObject>> hammockSitPoints;
    float duration = 0;                         // seconds from one side to the other
    float angleLimit = 0;                       // degrees either way
    engine::Ease Ease = engine::Ease::OutQuad;  // that of any tween not told otherwise
};

}  // namespace game
