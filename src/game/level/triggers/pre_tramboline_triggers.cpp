/*
 * An admitted entry passes the hop force and the trampoline to the entrant's
 * PreTrambolineController, if it has one.
 */
#include "game/level/triggers/pre_tramboline_triggers.h"

#include "engine/content/field_table.h"
#include "game/level/triggers/tramboline_trigger.h"
#include "game/player/modules/pre_tramboline_controller.h"

namespace game {

void PreTrambolineTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    // Looked up only after Admit, so an entrant without the module has still been through the
    // admission.
    if (const Ref<PreTrambolineController> runUp = entrant.Get<PreTrambolineController>()) {
        runUp->OnZoneEntered(jumpForce, tramboline);
    }
}

void PreTrambolineTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("jumpForce", jumpForce);
    table.Required("tramboline", tramboline);
}

}  // namespace game
