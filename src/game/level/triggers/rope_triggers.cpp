/*
 * Passes a rope's two end positions to the runner's RopeClimbController when an entry is admitted,
 * and can move the trigger itself to a set depth.
 */
#include "game/level/triggers/rope_triggers.h"

#include "engine/content/field_table.h"
#include "game/foundation/vector_extensions.h"
#include "game/player/modules/rope_climb_controller.h"

namespace game {
namespace {

using Vector3Extensions::With;

}  // namespace

void RopeTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    if (ropePin) ropePin->SetActive(true);
    player->Get<RopeClimbController>()->OnRope(from->Position(), end->Position());
}

void RopeTrigger::SetDepth() {
    // Only z is replaced: at (4, 2, 0) with a TargetDepth of 3, the object goes to (4, 2, 3).
    Object().SetPosition(With(Object().Position(), {.z = TargetDepth}));
}

void RopeTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("from", from);
    table.Required("end", end);
    table.Field("ropePin", ropePin);
    table.Field("TargetDepth", TargetDepth);
    table.Operation("SetDepth", this, &RopeTrigger::SetDepth);
}

}  // namespace game
