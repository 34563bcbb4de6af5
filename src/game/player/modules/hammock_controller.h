// Rides on hammocks. On a swing the runner sits in a hammock that swings to and fro, kicks away any dog that
// reaches it, and jumps off at a tap. On a row of rocking hammocks it stands on the first, and each tap hops
// it on to the next one, if that one has swung near enough.
#pragma once

#include <vector>

#include "game/player/module_controller.h"

namespace game {

// The two rides share one routine: starting either stops whatever ride was under way.
class HammockController final : public ModuleController {
public:
    // The hammock swings about its own x axis; the runner sits at the sit position, and slides along its
    // forward as the swing turns back.
    void OnSwing(Ref<SceneObject> hammock, Ref<SceneObject> hammockSitPos);
    // The sit points of the hammocks, in the order of the hops. The runner stays on the last one until
    // another ride or a revive takes it off.
    void OnHammockPlatform(std::vector<Ref<SceneObject>> hammocks);

    void OnRevive() override;

    void Describe(FieldTable& table) override;

private:
    void OnInput() override;
    void JumpOffSwing();

    Routine SwingRoutine(Ref<SceneObject> sitPos);
    Routine SitDown(Ref<SceneObject> sitPos, float offset);
    Routine PlatformRoutine(std::vector<Ref<SceneObject>> hammocks);
    Routine StepOn(Ref<SceneObject> sitPoint);
    Routine Hop(Ref<SceneObject> sitPoint, double started);
    void PlaceOn(const SceneObject& sitPoint, Vec3 offset = {});

    float swingSpeed = 0;         // degrees per second at the start; the swing keeps within 1.5 times it
    float swingAcceleration = 0;  // degrees per second squared, that turns the swing back beyond its ends

    bool isSwinging = false;       // from the start of a swing until the tap that jumps off it
    bool hammockPlatform = false;  // the rocking hammocks have been ridden since the last revive
    Ref<SceneObject> hammock;      // that of the current swing
    RoutineHandle routine;
};

}  // namespace game
