#include "game/level/triggers/hook_triggers.h"

#include "engine/content/field_table.h"
#include "game/player/modules/hook_controller.h"

namespace game {

void HookTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<HookController>()->OnHookZone(hookPoint, hookDropPoint);
}

bool HookTrigger::TriggerExit(SceneObject& leaver) {
    if (!Trigger::TriggerExit(leaver)) return false;
    leaver.Get<HookController>()->OnHookZoneExit();
    return true;
}

void HookTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("hookPoint", hookPoint);
    table.Required("hookDropPoint", hookDropPoint);
}

}  // namespace game
