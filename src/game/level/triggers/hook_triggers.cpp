/*
 * Entry and exit work as a pair: an admitted entry gives the entrant's HookController both points,
 * and an exit that the base trigger accepts tells the controller that the zone is over.
 */
#include "game/level/triggers/hook_triggers.h"

#include "engine/content/field_table.h"
#include "engine/render/markers.h"
#include "game/player/modules/hook_controller.h"

namespace game {
namespace {

constexpr float kPointMarkerRadius = 0.2f;  // metres
constexpr Color kHookColor{0, 1, 0, 1};
constexpr Color kDropColor{1, 0, 0, 1};

}  // namespace

void HookTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<HookController>()->OnHookZone(hookPoint, hookDropPoint);
}

bool HookTrigger::TriggerExit(SceneObject& leaver) {
    // The base decides first whether this exit counts. If it does not, the controller hears
    // nothing and the caller gets the same false.
    if (!Trigger::TriggerExit(leaver)) return false;
    leaver.Get<HookController>()->OnHookZoneExit();
    return true;
}

void HookTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("hookPoint", hookPoint);
    table.Required("hookDropPoint", hookDropPoint);
}

void HookTrigger::DrawMarkers(Markers& markers) const {
    Trigger::DrawMarkers(markers);
    // Each point is tested on its own, so one that is set still shows when the other is missing.
    if (hookPoint) markers.Sphere(hookPoint->Position(), kPointMarkerRadius, kHookColor);
    if (hookDropPoint) markers.Sphere(hookDropPoint->Position(), kPointMarkerRadius, kDropColor);
}

}  // namespace game
