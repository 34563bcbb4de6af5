/*
 * Turns the wheel on every step, whether or not a runner has come, and hands the wheel, its speed
 * and its catch points to the first entrant after a start or revive.
 */
#include "game/level/triggers/water_mill_triggers.h"

#include "engine/content/field_table.h"
#include "game/player/modules/water_mill_controller.h"

namespace game {

void WaterMillTrigger::OnStep() {
    // At a speed of 30 and a step of 0.02 seconds this turns the wheel by -0.6 degrees about z.
    waterMill->Turn({0, 0, -(speed * StepTime())});
    // Done after the turn, which tilts the cabins hanging from the wheel; the other way round they
    // would show one step's tilt.
    for (const Ref<SceneObject>& cabin : cabins) cabin->SetRotation({});
}

void WaterMillTrigger::OnTrigger(SceneObject& entrant) {
    Log("Water mill trigger");
    // This flag stands in for Admit here, and OnRevive clears it so that the mill can catch the
    // runner again.
    if (isTriggered_) return;
    isTriggered_ = true;
    Log("Water mill trigger 2");
    entrant.Get<WaterMillController>()->OnWaterMill(waterMill, speed, catchPoints);
}

void WaterMillTrigger::OnRevive() {
    Trigger::OnRevive();
    isTriggered_ = false;
    isLocked = false;
}

void WaterMillTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("waterMill", waterMill);
    table.Field("speed", speed);
    table.Field("catchPoints", catchPoints);
    table.Field("cabins", cabins);
}

}  // namespace game
