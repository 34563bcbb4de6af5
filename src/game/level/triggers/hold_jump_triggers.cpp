/*
 * An admitted entry hands the snap point itself, not its position, to the entrant's
 * HoldJumpController, along with the jump settings, so that a moving point can be followed.
 */
#include "game/level/triggers/hold_jump_triggers.h"

#include "engine/content/field_table.h"
#include "engine/render/markers.h"
#include "game/player/modules/hold_jump_controller.h"

namespace game {
namespace {

constexpr float kPointMarkerRadius = 0.2f;  // metres
constexpr Color kSnapColor{0, 1, 0, 1};

}  // namespace

void HoldJumpTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<HoldJumpController>()->OnEnter(snapPoint, jumpPower, useIdleSpeed);
}

void HoldJumpTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("snapPoint", snapPoint);
    table.Field("jumpPower", jumpPower);
    table.Field("useIdleSpeed", useIdleSpeed);
}

void HoldJumpTrigger::DrawMarkers(Markers& markers) const {
    Trigger::DrawMarkers(markers);
    // Without a snap point only the base trigger's markers are drawn.
    if (snapPoint) markers.Sphere(snapPoint->Position(), kPointMarkerRadius, kSnapColor);
}

}  // namespace game
