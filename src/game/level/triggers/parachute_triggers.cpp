/*
 * An entry hands the parachute, the spline and the opening position to the entrant's Player, then
 * disables the collider until a revive. Start and end of the glide share this path and differ only
 * in isStart.
 */
#include "game/level/triggers/parachute_triggers.h"

#include "engine/content/field_table.h"
#include "engine/physics/collider.h"
#include "engine/render/markers.h"
#include "game/foundation/spline.h"
#include "game/player/player.h"

namespace game {
namespace {

constexpr float kMovePointMarkerRadius = 0.25f;  // metres

}  // namespace

void ParachuteTrigger::OnTrigger(SceneObject& entrant) {
    // Unlike a test of Admit, this call returns nothing to act on, so the lines below run even for
    // an entry that Admit would refuse.
    Trigger::OnTrigger(entrant);
    entrant.Get<Player>()->OnParachute(isStart, parachute, spline, movePoint->Position());
    Sibling<Collider>()->SetEnabled(false);
}

void ParachuteTrigger::OnRevive() {
    Trigger::OnRevive();
    Sibling<Collider>()->SetEnabled(true);
}

void ParachuteTrigger::DrawMarkers(Markers& markers) const {
    Trigger::DrawMarkers(markers);
    if (movePoint) markers.WireSphere(movePoint->Position(), kMovePointMarkerRadius, Color{});
}

void ParachuteTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("isStart", isStart);
    table.Required("parachute", parachute);
    table.Required("spline", spline);
    table.Required("movePoint", movePoint);
}

}  // namespace game
