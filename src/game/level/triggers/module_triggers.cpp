/*
 * An admitted entry starts the entrant's ZiplineController between two positions and then disables
 * the trigger's own collider, which a revive enables again.
 */
#include "game/level/triggers/module_triggers.h"

#include "engine/content/field_table.h"
#include "engine/physics/collider.h"
#include "game/player/modules/zipline_controller.h"

namespace game {

// --- ZiplineTrigger

void ZiplineTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    // Only x is compared, and strictly: with the limit at x = 12, an entrant at 12 still catches
    // the line and one at 12.5 does not. This return leaves the collider enabled.
    if (hasMaxCatchPoint && entrant.Position().x > maxCatchPoint->Position().x) return;
    entrant.Get<ZiplineController>()->OnZipline(FromPoint->Position(), EndPoint->Position());
    Sibling<Collider>()->SetEnabled(false);
}

void ZiplineTrigger::OnRevive() {
    Trigger::OnRevive();
    Sibling<Collider>()->SetEnabled(true);
}

void ZiplineTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("FromPoint", FromPoint);
    table.Required("EndPoint", EndPoint);
    table.Field("hasMaxCatchPoint", hasMaxCatchPoint);
    table.Field("maxCatchPoint", maxCatchPoint);
}

}  // namespace game
