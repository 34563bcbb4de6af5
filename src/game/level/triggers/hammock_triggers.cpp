/*
 * Both triggers pass their scene objects to the entrant's HammockController once Admit lets the
 * entry through. The swing also records its hammock's rotation at the start and puts it back at a
 * revive, while the platform's hammocks are set rocking by tweens at the start, whether or not
 * anyone enters.
 */
#include "game/level/triggers/hammock_triggers.h"

#include "engine/animation/tween.h"
#include "engine/content/field_table.h"
#include "game/player/modules/hammock_controller.h"

namespace game {

// --- SwingTrigger

void SwingTrigger::OnStart() {
    Trigger::OnStart();
    // Read before a ride can turn the hammock, since OnRevive writes this value back.
    hammockRot = Hammock->Rotation();
}

void SwingTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<HammockController>()->OnSwing(Hammock, HammockSitPosition);
}

void SwingTrigger::OnRevive() {
    Trigger::OnRevive();
    Hammock->SetRotation(hammockRot);
}

void SwingTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("Hammock", Hammock);
    table.Required("HammockSitPosition", HammockSitPosition);
}

// --- HammockPlatformTrigger

// Neighbours start from opposite sides, so that they swing towards each other and apart again.
void HammockPlatformTrigger::OnStart() {
    float side = 1;
    for (const Ref<SceneObject>& hammock : hammocks) {
        // With an angleLimit of 15, the first hammock is turned by -15 degrees and tweened to 15,
        // the second turned by 15 and tweened to -15.
        hammock->Turn({0, 0, -side * angleLimit});
        TweenLocalRotation(*hammock, Quat::FromEuler({0, 0, side * angleLimit}), duration)
            .WithEase(Ease)
            .BackAndForth();
        side = -side;
    }
}

void HammockPlatformTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<HammockController>()->OnHammockPlatform(hammockSitPoints);
}

void HammockPlatformTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("hammocks", hammocks);
    table.Required("hammockSitPoints", hammockSitPoints);
    table.Field("duration", duration);
    table.Field("angleLimit", angleLimit);
    table.Field("Ease", Ease);
}

void HammockPlatformTrigger::OnLoaded() {
    // OnTrigger passes the list on without looking at it, so an empty one is refused at loading.
    if (hammockSitPoints.empty()) throw ContentError("expected at least one sit point in hammockSitPoints");
}

}  // namespace game
